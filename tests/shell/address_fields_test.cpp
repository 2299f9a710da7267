/*
 * Tests the address and port inputs. CanonicalIpv4 either rewrites text into plain dotted decimal
 * or refuses it. IpAddressEdit filters each keystroke as it is typed and pads missing parts when
 * the address is read or the field is left. TcpPortValidator grades port text as acceptable,
 * possibly acceptable after more typing, or invalid. Each table row streams its input into the
 * failure message, so a failing row names itself.
 */
#include "shell/address_fields.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace tessaly;

TEST(CanonicalIpv4, AcceptsOnlyFourDecimalNumbersUpTo255)
{
    const struct {
        const char* text;
        const char* canonical; // nullptr: refused
    } cases[] = {
        {"192.168.1.50", "192.168.1.50"},
        {"0.0.0.0", "0.0.0.0"},
        {"255.255.255.255", "255.255.255.255"},
        {"010.001.000.009", "10.1.0.9"}, // decimal, never octal
        {"256.1.1.1", nullptr},
        {"1.2.3", nullptr},
        {"1.2.3.4.5", nullptr},
        {"1..3.4", nullptr},
        {"1.2.3.4.", nullptr},
        {"", nullptr},
        {"0x7f.0.0.1", nullptr},
        {"printer.local", nullptr},
        {" 1.2.3.4", nullptr},
        {"1234.1.1.1", nullptr},
        {"-1.2.3.4", nullptr},
    };
    for (const auto& c : cases) {
        const auto got = CanonicalIpv4(c.text);
        if (c.canonical) {
            // ASSERT rather than EXPECT, so a refused text ends the test before *got would read an
            // empty optional.
            ASSERT_TRUE(got.has_value()) << c.text;
            EXPECT_EQ(*got, c.canonical) << c.text;
        } else {
            // value_or("") lets the message show what was wrongly accepted and still stay valid
            // when nothing was.
            EXPECT_FALSE(got.has_value()) << c.text << " gave " << got.value_or("");
        }
    }
}

TEST(IpAddressEdit, ShowsZerosByDefaultAndTakesOnlyWhatCanBecomeAnAddress)
{
    IpAddressEdit edit;
    // A fresh edit shows the all-zero address before anything is typed.
    EXPECT_EQ(edit.text(), "0.0.0.0");

    const struct {
        const char* typed;
        const char* shown;
        const char* address;
    } cases[] = {
        {"192.168.1.50", "192.168.1.50", "192.168.1.50"},
        {"10.a0.b0.1", "10.0.0.1", "10.0.0.1"},           // letters refused
        {"192.168.1.256", "192.168.1.25", "192.168.1.25"}, // a number above 255 refused
        {"1.2.3.4.5", "1.2.3.45", "1.2.3.45"},            // no fifth part
        {"10.1", "10.1", "10.1.0.0"},                     // missing parts count as 0
        {"", "", "0.0.0.0"},
    };
    for (const auto& c : cases) {
        // Each row starts from an empty field; without clear() the keys would be appended to the
        // previous row's text.
        edit.clear();
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(edit.Address(), QString::fromLatin1(c.address)) << c.typed;
    }
}

TEST(IpAddressEdit, LeavingTheFieldShowsTheWholeAddress)
{
    IpAddressEdit edit;
    edit.clear();
    QTest::keyClicks(&edit, "172.16");
    // Emitting editingFinished directly runs the same completion as leaving the field, so the
    // shown "172.16" is padded to four parts.
    emit edit.editingFinished();
    EXPECT_EQ(edit.text(), "172.16.0.0");
}

TEST(IpAddressEdit, SetAddressShowsZerosForTextThatIsNoAddress)
{
    IpAddressEdit edit;
    edit.SetAddress("10.0.0.7");
    EXPECT_EQ(edit.text(), "10.0.0.7");
    // Unlike typing, SetAddress does not pad: three parts are refused as a whole and the field
    // falls back to zeros.
    edit.SetAddress("10.0.0");
    EXPECT_EQ(edit.text(), "0.0.0.0");
    edit.SetAddress("printer");
    EXPECT_EQ(edit.text(), "0.0.0.0");
}

TEST(TcpPortValidator, DigitsOfAPortFrom1To65535)
{
    TcpPortValidator validator;
    const struct {
        const char* text;
        QValidator::State state;
    } cases[] = {
        {"9100", QValidator::Acceptable}, {"1", QValidator::Acceptable},
        {"65535", QValidator::Acceptable}, {"65536", QValidator::Invalid},
        {"123456", QValidator::Invalid},  {"", QValidator::Intermediate},
        {"0", QValidator::Intermediate},  {"91a", QValidator::Invalid},
        {"-1", QValidator::Invalid},      {" 80", QValidator::Invalid},
    };
    // "" and "0" are Intermediate because more digits can still make a port from 1 to 65535;
    // "65536" and "123456" are Invalid because no further digit brings them into range.
    for (const auto& c : cases) {
        QString text = QString::fromLatin1(c.text);
        // validate() needs a cursor position by reference; 0 is enough here because only the
        // returned state is checked.
        int pos = 0;
        EXPECT_EQ(validator.validate(text, pos), c.state) << c.text;
    }
}
