#pragma once

namespace tessaly {

// The result of every printer operation. Which codes leave the link open and
// which close it is part of each code's meaning:
//
//   StatusOk                0   success                                   open
//   StatusNotConnected    101   link was closed, nothing was sent         closed
//   StatusMismatch        107   wrong model or manufacturer               closed
//                               operation not supported by this firmware  open
//   StatusBadBleReply     108   malformed reply to the BLE query          open
//   StatusUnexpectedReply 109   reply with the wrong header or layout     closed
//   StatusWriteFailed     300   command not written completely            closed
//   StatusNoReply         301   no, short or late reply                   closed
//
// The NV image commands add 400 to 402.
enum StatusCode : int {
    StatusOk = 0,
    StatusNotConnected = 101,
    StatusMismatch = 107,
    StatusBadBleReply = 108,
    StatusUnexpectedReply = 109,
    StatusWriteFailed = 300,
    StatusNoReply = 301,
    StatusNothingStored = 400,
    StatusCapacityExceeded = 401,
    StatusKeyCodeTooShort = 402,
};

} // namespace tessaly
