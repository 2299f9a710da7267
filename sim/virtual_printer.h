#pragma once

#include "sim/command_log.h"
#include "sim/printer_state.h"
#include "sim/reply_queue.h"
#include "support/clock.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaly::sim {

// A printer that takes bytes from the host and hands back the bytes it
// answers with. It parses the incoming stream incrementally: a command may
// arrive in pieces, and one call may carry several commands. It answers only
// where a printer answers, keeps its configuration and NV images, and writes
// down every command it saw.
//
// Time comes from the clock: a command is handled at the clock's time when
// its last byte is received, and its reply becomes due then (later when a
// fault says so). Transmit hands out what is due by the clock's now.
class VirtualPrinter {
public:
    // An incomplete command whose last byte is older than this is dropped
    // when the next bytes arrive (the printer's inter-byte time-out).
    static constexpr std::uint64_t kStaleInputMs = 5000;
    // Key codes in one block of the key-code list, unless a test sets others.
    static constexpr std::size_t kDefaultKeyCodesPerBlock = 40;
    // The copy of the raw input and the list of printed images keep the
    // newest this many bytes and records (up to twice as many gather before
    // the oldest go), so that a flood cannot fill the memory.
    static constexpr std::size_t kKeptReceivedBytes = 4u << 20;
    static constexpr std::size_t kKeptPrintRecords = 10000;

    explicit VirtualPrinter(Clock& clock);

    // ---- The byte pipe ------------------------------------------------
    // Bytes from the host, received at the clock's now. Returns how many the
    // printer took: all of them, fewer when the connection drops on the way
    // (drop fault), none when the reader is stalled or the line is dropped.
    std::size_t Receive(const std::string& bytes);
    // Up to max reply bytes that are due by now (nothing after a drop).
    std::string Transmit(std::size_t max);
    // When the next reply byte becomes due; nothing when no reply is pending
    // (or the connection is dropped).
    std::optional<std::uint64_t> NextOutputDueMs() const;
    // Reply bytes not yet transmitted (due or not).
    std::size_t PendingOutput() const { return replies_.Pending(); }
    // Discards reply bytes still in transit (the host purged its port).
    void DiscardOutput() { replies_.Clear(); }
    // A new connection begins: the parser forgets a half-received command,
    // pending replies are dropped and the drop fault counts from zero again.
    void StartConnection();
    // True once the drop fault cut the current connection.
    bool Dropped() const { return dropped_; }
    // True when the stalled-reader fault is on (the printer takes nothing).
    bool ReaderStalled() const { return faults.stalledReader; }
    // The bytes received since construction, in order (raw, unparsed): the
    // newest at least kKeptReceivedBytes of them.
    const std::string& Received() const { return received_; }
    // Received bytes no longer kept (the oldest ones).
    std::size_t ReceivedDropped() const { return receivedDropped_; }

    // ---- Faults ----------------------------------------------------------
    Faults faults;

    // ---- Identity -------------------------------------------------------
    void SetIdentity(const Identity& identity) { state_.identity = identity; }
    const Identity& GetIdentity() const { return state_.identity; }
    void SetModelText(const std::string& text) { state_.identity.model = text; }
    void SetFirmwareText(const std::string& text) { state_.identity.firmware = text; }
    void SetManufacturerText(const std::string& text) { state_.identity.manufacturer = text; }
    void SetFontName(const std::string& text) { state_.identity.fontName = text; }
    void SetMsrSetValue(std::uint8_t value) { state_.identity.msrSetValue = value; }

    // ---- Configuration --------------------------------------------------
    // Eight characters '0'/'1' of a memory switch (1, 2, 3, 5, 6, 7, 8, 116,
    // 0x50, 0x51); "" for a switch the printer does not have.
    std::string SwitchValue(int number) const;
    // Sets a switch directly (test set-up); false for an unknown switch or a
    // value that is not eight '0'/'1' characters.
    bool SetSwitchValue(int number, const std::string& eightDigits);
    // Serial items 1 baud rate, 2 parity, 3 flow control, 4 data bits, as text.
    std::string SerialItem(int item) const;
    void SetSerialItem(int item, const std::string& text);
    int TearOff() const { return state_.tearOff; }
    void SetTearOff(int position) { state_.tearOff = position & 0xFFFF; }
    Sentinels SentinelsOf(int track) const;
    void SetSentinels(int track, const Sentinels& sentinels);
    // Bluetooth items 'c', 'd', 'k', 's' as text.
    std::string BluetoothItem(char item) const;
    void SetBluetoothItem(char item, const std::string& text);
    bool InSettingMode() const { return state_.settingMode; }
    // The factory state: the values the factory block writes.
    void RestoreFactoryState();

    // ---- NV images ------------------------------------------------------
    // Key codes in the order they were defined.
    std::vector<std::string> KeyCodes() const;
    const NvImage* ImageByKeyCode(const std::string& keyCode) const;
    const std::vector<KeyCodeImage>& KeyCodeImages() const { return state_.keyCodeImages; }
    void DefineKeyCodeImage(const std::string& keyCode, const NvImage& image);
    const std::vector<NvImage>& NumberedImages() const { return state_.numberedImages; }
    // The print commands carried out, oldest first: the newest at least
    // kKeptPrintRecords of them; PrintedDropped counts the older ones.
    const std::vector<PrintRecord>& Printed() const { return state_.printed; }
    std::size_t PrintedDropped() const { return printedDropped_; }
    std::size_t NvBytesUsed() const;
    void SetKeyCodesPerBlock(std::size_t count) { keyCodesPerBlock_ = count == 0 ? 1 : count; }

    // ---- Firmware -------------------------------------------------------
    // In firmware mode every byte received is kept as the firmware image and
    // nothing is parsed or answered.
    void SetFirmwareMode(bool on) { state_.firmwareMode = on; }
    bool FirmwareMode() const { return state_.firmwareMode; }
    const std::string& FirmwareBytes() const { return state_.firmware; }
    void ClearFirmwareBytes() { state_.firmware.clear(); }

    // ---- Inspection -----------------------------------------------------
    const CommandLog& Log() const { return log_; }
    // The command log, one readable line per command.
    std::string LogText() const { return log_.Text(); }
    const PrinterState& State() const { return state_; }
    // Replaces the whole stored state (loading a saved printer).
    void SetState(const PrinterState& state) { state_ = state; }

private:
    enum class Parse { Done, NeedMore };

    // The unparsed bytes: input_ from start_ on.
    std::size_t Avail() const { return input_.size() - start_; }
    std::uint8_t In(std::size_t i) const { return static_cast<std::uint8_t>(input_[start_ + i]); }
    std::string Sub(std::size_t from, std::size_t count = std::string::npos) const;
    std::size_t Find(char byte, std::size_t from) const;

    void ParseInput();
    Parse ParseOne();
    std::optional<Parse> ParseConfigHead(const char* malformed, std::size_t& p, std::uint8_t& fn);
    Parse ParseStandard();      // 1D 28 45
    Parse ParseLegacy();        // 08 5E 45
    Parse ParseLegacyRecord();  // one record of the legacy switch write
    Parse ParseSentinel();      // 08 4D 53
    Parse ParseBluetooth();     // 1F 1F
    Parse ParseKeyCodeNv();     // 1D 28 4C
    Parse ParseNumberedNv();    // 08 5E 4C
    Parse ParseNumberedDefine(); // 08 5E 37

    void Consume(std::size_t count, const std::string& name, const std::string& fields,
                 const std::string& reply = std::string());
    void SkipUnknown(std::size_t count, const std::string& why);
    void Reply(const std::string& bytes);
    void SwitchReply(int number);
    bool WriteSwitchDigits(int number, const std::string& chars, std::string& note);
    void SendKeyCodeBlock();
    void RecordPrint(const PrintRecord& record);

    Clock& clock_;
    PrinterState state_;
    ReplyQueue replies_;
    CommandLog log_;
    std::string input_;      // received, not yet parsed (from start_ on)
    std::size_t start_ = 0;
    std::string received_;   // the newest bytes received
    std::size_t receivedDropped_ = 0;
    std::size_t printedDropped_ = 0;
    std::uint64_t lastInputMs_ = 0;
    std::size_t connectionBytes_ = 0;
    bool dropped_ = false;
    std::uint64_t discardLeft_ = 0;   // bytes of a refused command still to skip
    // Legacy switch write: records still allowed, position in record order.
    int legacyRecordsLeft_ = 0;
    std::size_t legacyPosition_ = 0;
    // Key-code listing: the codes still to send, waiting for ACK or CAN.
    bool listingActive_ = false;
    std::vector<std::string> listingLeft_;
    std::size_t keyCodesPerBlock_ = kDefaultKeyCodesPerBlock;
};

} // namespace tessaly::sim
