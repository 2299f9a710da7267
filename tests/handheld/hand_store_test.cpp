// The handheld's store: its own file beside the desktop's, text values in
// their UTF-16 form, and the communication setting kept in it.
#include "handheld/hand_communication_setting.h"

#include "fakes/recording_seam.h"
#include "fakes/store_races.h"
#include "fakes/temp_dir.h"
#include "protocol/common_util.h"
#include "protocol/common_vmsm.h"
#include "support/registry.h"
#include "support/registry_utf16.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace tessaly {
namespace {

using test::Hex;

// Each test gets a fresh store file in its own temporary folder, which is removed afterwards.
class HandStore : public ::testing::Test {
protected:
    std::string Raw(const char* name)
    {
        const auto v = store.QueryValue(kTessalyKey, name);
        // "(none)" marks a missing value and can never equal a hex dump.
        return v ? Hex(v->data) : "(none)";
    }
    void PutRaw(const char* name, std::uint32_t type, const std::string& bytes)
    {
        ASSERT_TRUE(store.SetValue(kTessalyKey, name, RegValue{type, bytes}));
    }

    test::TempDir dir;
    RegistryStore store{dir.File("registry-hand.db")};
};

TEST_F(HandStore, TextIsStoredAsUtf16WithoutItsNulAndReadBack)
{
    EXPECT_EQ(RegWriteWideString(store, kTessalyKey, "uPort", "COM3:"), 1);
    // Two bytes per character, low byte first, with no NUL pair at the end.
    EXPECT_EQ(Raw("uPort"), "43 00 4F 00 4D 00 33 00 3A 00");
    std::string text = "old";
    EXPECT_EQ(RegReadWideString(store, kTessalyKey, "uPort", text), 1);
    EXPECT_EQ(text, "COM3:");

    // Characters beyond Latin-1 and beyond the basic plane survive.
    const std::string name = "Ger\xC3\xA4t \xE2\x82\xAC \xF0\x9F\x96\xA8"; // "Gerät € 🖨"
    ASSERT_EQ(RegWriteWideString(store, kTessalyKey, "Fwver", name), 1);
    // Each character below U+10000 takes two bytes, and the last character needs a surrogate pair
    // of four bytes.
    EXPECT_EQ(Raw("Fwver"), "47 00 65 00 72 00 E4 00 74 00 20 00 AC 20 20 00 3D D8 A8 DD");
    EXPECT_EQ(RegReadWideString(store, kTessalyKey, "Fwver", text), 1);
    EXPECT_EQ(text, name);
}

TEST_F(HandStore, ReadingOddDamagedOrMistypedValues)
{
    struct Case {
        const char* name;
        std::uint32_t type;
        std::string bytes;
        int result;
        std::string text; // "old" when unchanged
    };
    // An empty REG_SZ returns 0 but still sets the text to empty, while a DWORD returns 0 and
    // leaves the text untouched.
    const Case cases[] = {
        {"empty REG_SZ", RegSz, "", 0, ""},
        {"odd size: the last byte is the low half", RegSz, std::string("A\0B", 3), 1, "AB"},
        {"ends at the first NUL character", RegSz, std::string("A\0\0\0B\0", 6), 1, "A"},
        {"unpaired surrogate", RegSz, std::string("\x3D\xD8" "A\0", 4), 1, "\xEF\xBF\xBD" "A"},
        {"the desktop's 8-bit form is no COM name here", RegSz, std::string("COM3:\0", 6), 1,
         "\xE4\xBD\x83\xE3\x8D\x8D:"},
        {"a number is no text", RegDword, std::string(4, '\0'), 0, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutRaw("uPort", c.type, c.bytes);
        std::string text = "old";
        EXPECT_EQ(RegReadWideString(store, kTessalyKey, "uPort", text), c.result);
        EXPECT_EQ(text, c.text);
    }
    std::string text = "old";
    // A missing key also returns 0 and keeps the caller's text.
    EXPECT_EQ(RegReadWideString(store, "Software\\Missing", "uPort", text), 0);
    EXPECT_EQ(text, "old");
}

TEST_F(HandStore, BrokenUtf8IsReplacedNotDropped)
{
    // Each bad byte, including the lead byte cut off at the end, becomes one U+FFFD (FD FF).
    EXPECT_EQ(Hex(Utf8ToUtf16Le("a\xFF" "b\xC3")), "61 00 FD FF 62 00 FD FF");
    // All three bytes of the encoded surrogate are replaced one by one, which gives three
    // replacement characters.
    EXPECT_EQ(Hex(Utf8ToUtf16Le("\xED\xA0\x80")), "FD FF FD FF FD FF"); // an encoded surrogate
    EXPECT_EQ(Utf16LeToUtf8(Utf8ToUtf16Le("COM12:")), "COM12:");
}

TEST_F(HandStore, TheCommunicationSettingRoundTripsAndMissingValuesGiveItsDefaults)
{
    HandCommunicationSetting loaded;
    // The left-over value shows that loading overwrites the port when nothing is stored.
    loaded.port = "left over";
    LoadHandSetting(store, loaded);
    EXPECT_EQ(loaded.interface, 0u);
    EXPECT_EQ(loaded.port, "");
    EXPECT_EQ(loaded.rate, 0u);

    HandCommunicationSetting saved;
    saved.interface = HandCommunicationSetting::kInterfaceTcpIp;
    saved.port = "NET192.168.7.9";
    saved.rate = 9101;
    SaveHandSetting(store, saved);
    // TcpIp is stored as 2, in four bytes with the low byte first.
    EXPECT_EQ(Raw("uPortType"), "02 00 00 00");
    // 9101 is 0x238D, stored with the low byte first.
    EXPECT_EQ(Raw("uBaudrate"), "8D 23 00 00");
    EXPECT_EQ(Raw("uPort"), Hex(Utf8ToUtf16Le("NET192.168.7.9")));
    LoadHandSetting(store, loaded);
    EXPECT_EQ(loaded.interface, 2u);
    EXPECT_EQ(loaded.port, "NET192.168.7.9");
    EXPECT_EQ(loaded.rate, 9101u);
}

TEST_F(HandStore, TheCommunicationSettingIsSavedWholeOrNotAtAll)
{
    HandCommunicationSetting first;
    first.interface = HandCommunicationSetting::kInterfaceTcpIp;
    first.port = "NET10.0.0.1";
    first.rate = 9100;
    ASSERT_TRUE(SaveHandSetting(store, first));

    HandCommunicationSetting second;
    second.port = "COM4:";
    second.rate = 19200;
    // The 50 ms timeout makes this connection give up quickly on the lock instead of waiting.
    RegistryStore busy(store.Path(), std::chrono::milliseconds(50));
    {
        // The lock is held only inside this block, so reading back afterwards is not blocked.
        test::StoreLockHolder other(store.Path(), test::StoreLockHolder::WriteLock);
        // The save fails and must leave no part of second behind.
        EXPECT_FALSE(SaveHandSetting(busy, second));
    }
    HandCommunicationSetting loaded;
    LoadHandSetting(store, loaded);
    EXPECT_EQ(loaded.port, "NET10.0.0.1");
    EXPECT_EQ(loaded.rate, 9100u);

    // Thirty writers are killed part-way through a save; any read that matches neither whole
    // setting counts as "mixed".
    const auto found = test::KillWhileSaving(
        store.Path(), 30,
        [&](RegistryStore& s, int v) { SaveHandSetting(s, v ? first : second); },
        [](RegistryStore& s) {
            HandCommunicationSetting h;
            LoadHandSetting(s, h);
            if (h.port == "NET10.0.0.1" && h.rate == 9100u && h.interface == 2u)
                return std::string("1");
            if (h.port == "COM4:" && h.rate == 19200u && h.interface == 0u)
                return std::string("0");
            return std::string("mixed");
        });
    EXPECT_EQ(std::count(found.begin(), found.end(), "mixed"), 0) << ::testing::PrintToString(found);
}

TEST_F(HandStore, TheHandheldRecordKeepsItsFirmwareTextInUtf16)
{
    CCommonUtil util;
    util.FirmwareText = "ZMP-T7 V1.10 090216";
    // The handheld edition writes Fwver as UTF-16, and the desktop edition overwrites the same
    // value as 8-bit text with its NUL.
    CCommonVmsm hand(&util, Edition::Handheld);
    hand.SaveSettings(store, kTessalyKey);
    EXPECT_EQ(Raw("Fwver"), Hex(Utf8ToUtf16Le("ZMP-T7 V1.10 090216")));
    CCommonVmsm desk(&util, Edition::Desktop);
    desk.SaveSettings(store, kTessalyKey);
    EXPECT_EQ(Raw("Fwver"), Hex(std::string("ZMP-T7 V1.10 090216") + '\0'));
}

TEST(HandStorePath, LivesBesideTheDesktopStore)
{
    // The value is copied before setenv, which may invalidate the pointer that getenv returned.
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/tessaly-config", 1);
    // Both paths are built from XDG_CONFIG_HOME and sit in the same tessaly folder.
    EXPECT_EQ(RegistryStore::DefaultPath(), "/tmp/tessaly-config/tessaly/registry.db");
    EXPECT_EQ(HandheldStorePath(), "/tmp/tessaly-config/tessaly/registry-hand.db");
    // The environment is restored, so later tests see the variable as it was, or unset.
    if (old)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace
} // namespace tessaly
