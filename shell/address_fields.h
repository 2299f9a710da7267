#pragma once

#include <QLineEdit>
#include <QValidator>

#include <optional>
#include <string>

namespace tessaly {

// The canonical form "a.b.c.d" of a dotted IPv4 address made of exactly four
// decimal numbers 0-255 (leading zeros allowed and read as decimal, as the
// address field shows them), or nothing for any other text.
std::optional<std::string> CanonicalIpv4(const std::string& text);

// The printer's address: a field that takes only what can become a dotted
// IPv4 address (at most four numbers 0-255 and the dots between them) and
// shows "0.0.0.0" until something else is set. Parts left empty count as 0.
class IpAddressEdit final : public QLineEdit {
public:
    static constexpr const char* kEmptyAddress = "0.0.0.0";

    explicit IpAddressEdit(QWidget* parent = nullptr);
    // Always four numbers: "192.168" gives "192.168.0.0".
    QString Address() const;
    // Shows the address; text that is no dotted IPv4 address shows "0.0.0.0".
    void SetAddress(const QString& text);
};

// Digits only, a TCP port 1-65535 (empty and 0 are left incomplete).
class TcpPortValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

} // namespace tessaly
