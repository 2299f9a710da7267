#include "protocol/common_util.h"

#include "protocol/exchange.h"
#include "support/diagnostics.h"

namespace tessaly {

namespace {

// Identification commands.
const std::string kGetFontName = "\x1D\x49\x45";   // GS I E
const std::string kGetModel = "\x1D\x49\x43";      // GS I C
const std::string kGetVersion = "\x1D\x49\x41";    // GS I A
const std::string kGetMsrSetValue = "\x1B\x4D\x49"; // ESC M I
const std::string kGetManufacturer = "\x1D\x49\x42"; // GS I B

// Reply buffers of the identification steps.
constexpr std::size_t kFontNameBuffer = 100;
constexpr std::size_t kModelBuffer = 30;
constexpr std::size_t kManufacturerBuffer = 10;

// The printer's notice that it entered its setting mode, left over from an
// earlier exchange; it can arrive in front of the model text.
const std::string kSettingModeNotice("\x37\x20\x00", 3);

// The text of a reply after its header byte, up to its NUL.
std::string TextAfterHeader(const std::string& reply, std::size_t header = 0)
{
    if (reply.size() <= header + 1)
        return {};
    const std::string rest = reply.substr(header + 1);
    return rest.substr(0, rest.find('\0'));
}

} // namespace

CCommonUtil::CCommonUtil(Clock& clock, OsSeam& os, const ComPortResolver* resolver)
    : link(clock, os, resolver), clock_(clock)
{
}

CCommonUtil::~CCommonUtil() = default;

void CCommonUtil::ApplyConnectionParams()
{
    link.portName = ConnectionParams.portName;
    link.baudRate = ConnectionParams.baudRate;
    link.parity = ConnectionParams.parity;
    link.dataBits = ConnectionParams.dataBits;
    link.stopBits = ConnectionParams.stopBits;
    link.flowControl = ConnectionParams.flowControl;
    link.portType = ConnectionParams.portType;
}

int CCommonUtil::CheckPrinter(int idStep)
{
    if (idStep < IdStepFontName || idStep > IdStepManufacturer)
        return StatusOk;
    if (link.connected == 0)
        return StatusNotConnected;
    switch (idStep) {
    case IdStepFontName:
        return StepFontName();
    case IdStepModel:
        return StepModel();
    case IdStepVersion:
        return StepVersion();
    case IdStepMsrSetValue:
        return StepMsrSetValue();
    default:
        return StepManufacturer();
    }
}

// Closes the link and passes the failure on.
static int Closing(CDev& link, int status)
{
    link.Close();
    return status;
}

// GS I E: the name of the double-byte font, header byte included. A printer
// without one stays silent; that is no failure.
int CCommonUtil::StepFontName()
{
    Exchange exchange(link, clock_);
    const std::uint32_t wait = link.HandheldPort == 1 ? kHandheldTextReplyWaitMs : kTextReplyWaitMs;
    FontName.clear();
    const Collected got = exchange.ResendLoop(kGetFontName, kFontNameBuffer, wait, Pieces::Assemble);
    if (!got.written)
        return Closing(link, StatusWriteFailed);
    if (got.complete)
        FontName += got.reply.substr(0, got.reply.find('\0'));
    DebugLog("codepage %s", FontName.c_str());
    return StatusOk;
}

// GS I C: the model text "_ZMP-T7" NUL decides ModelCode.
int CCommonUtil::StepModel()
{
    Exchange exchange(link, clock_);
    ModelName.clear();
    Collected got = exchange.ResendLoop(kGetModel, kModelBuffer, 0, Pieces::Assemble, LateAnswers::CallerDrops);
    // A left-over setting-mode notice 37 20 00 is not the answer. It is
    // dropped; when nothing followed it in the same reply, the step reads
    // once more (without asking again: the question is still pending) and
    // judges what that read brings; a read that brings nothing is no reply.
    if (got.written && got.complete && got.reply.compare(0, kSettingModeNotice.size(), kSettingModeNotice) == 0) {
        got.reply.erase(0, kSettingModeNotice.size());
        if (got.reply.empty())
            got = exchange.ReadOnce(kModelBuffer);
    }
    // Only the model text tells how long the answers to resent copies are.
    if (got.complete)
        exchange.DropLateAnswers(got.reply.size());
    if (!got.written)
        return Closing(link, StatusWriteFailed);
    if (got.lastRead == 0)
        return Closing(link, StatusNoReply);
    DebugLog("Model str = %s", got.reply.c_str());
    ModelCode = ModelCheck(got.reply);
    DebugLog("****QVL:g_Model %d %s", ModelCode, got.reply.c_str());
    if (ModelCode == 0)
        return Closing(link, StatusMismatch);
    // The name is the text after the '_' that the check found (normally the
    // reply's first byte).
    ModelName = TextAfterHeader(got.reply, got.reply.find('_'));
    return StatusOk;
}

// GS I A: the firmware text, collected for up to three seconds without
// asking again; a partial text is still parsed.
int CCommonUtil::StepVersion()
{
    Exchange exchange(link, clock_);
    const Collected got = exchange.TimedCollect(kGetVersion, kVersionRule);
    if (!got.written) {
        DebugLog("* Error : AddPtr : Failed to write Get Version GS I Version");
        return Closing(link, StatusWriteFailed);
    }
    if (got.reply.empty()) {
        DebugLog("Timeout Read Check ID");
        return Closing(link, StatusNoReply);
    }
    FirmwareText = TextAfterHeader(got.reply);
    VersionNumber = VersionParser(got.reply, ModelCode);
    DebugLog("****QVL:g_Getver %d %s", VersionNumber, got.reply.c_str());
    return StatusOk;
}

// ESC M I: the answer 37 80 v 00 carries the MSR set value v.
int CCommonUtil::StepMsrSetValue()
{
    Exchange exchange(link, clock_);
    const Collected got = exchange.AnswerWithRewrite(kGetMsrSetValue, kMsrSetValueRule);
    if (!got.written) {
        DebugLog("*QVL:chk_OpenCheck: Failed to write MSR Set value");
        return Closing(link, StatusWriteFailed);
    }
    if (got.reply.size() != kMsrSetValueRule.length) {
        DebugLog("QVL:chk_OpenCheck: Failed to Read MSR Set value = %d", got.lastRead);
        return Closing(link, StatusNoReply);
    }
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(got.reply[i]); };
    if (byte(0) != 0x37) {
        DebugLog("QVL:chk_OpenCheck: 2");
        return Closing(link, StatusUnexpectedReply);
    }
    if (byte(1) != 0x80 || byte(3) != 0x00) {
        DebugLog("QVL:chk_OpenCheck: 1");
        return Closing(link, StatusUnexpectedReply);
    }
    MsrSetValue = byte(2);
    DebugLog("OK ID Data = %02x", MsrSetValue);
    return StatusOk;
}

// GS I B: the manufacturer must be exactly "QUORVEL".
int CCommonUtil::StepManufacturer()
{
    Exchange exchange(link, clock_);
    const Collected got = exchange.ResendLoop(kGetManufacturer, kManufacturerBuffer, 0, Pieces::Assemble);
    if (!got.written)
        return Closing(link, StatusWriteFailed);
    if (got.lastRead == 0)
        return Closing(link, StatusNoReply);
    DebugLog("Manufacturer str = %s", got.reply.c_str());
    if (ManufacturerCheck(got.reply) != 0)
        return Closing(link, StatusMismatch);
    DebugLog("****Go Manufacturer %d %s", 0, got.reply.c_str());
    return StatusOk;
}

} // namespace tessaly
