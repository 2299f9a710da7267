#include "shell/address_fields.h"

#include <QRegularExpressionValidator>

#include <cctype>

namespace tessaly {

namespace {

// Up to four parts 0-255 (one to three digits each, possibly still empty)
// separated by dots: every prefix of an address is accepted while typing.
const char* const kPartialIpv4 = R"(^(?:(?:[01]?\d?\d|2[0-4]\d|25[0-5])?\.){0,3}(?:[01]?\d?\d|2[0-4]\d|25[0-5])?$)";

// The four numbers of a (possibly partial) address; false when a part is not
// a number 0-255 of at most three digits or there are more than four parts.
bool SplitIpv4(const std::string& text, int parts[4], bool allowEmpty)
{
    int count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (count == 4 || part.size() > 3 || (part.empty() && !allowEmpty))
            return false;
        int value = 0;
        for (char c : part) {
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return false;
            value = value * 10 + (c - '0');
        }
        if (value > 255)
            return false;
        parts[count++] = value;
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    if (!allowEmpty && count != 4)
        return false;
    for (int i = count; i < 4; ++i)
        parts[i] = 0;
    return true;
}

std::string Join(const int parts[4])
{
    return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." + std::to_string(parts[2]) + "." +
           std::to_string(parts[3]);
}

} // namespace

std::optional<std::string> CanonicalIpv4(const std::string& text)
{
    int parts[4];
    if (!SplitIpv4(text, parts, false))
        return std::nullopt;
    return Join(parts);
}

IpAddressEdit::IpAddressEdit(QWidget* parent) : QLineEdit(QString::fromLatin1(kEmptyAddress), parent)
{
    setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(kPartialIpv4)), this));
    setMaxLength(15);
    // Whatever was typed is shown complete once the field is left.
    connect(this, &QLineEdit::editingFinished, this, [this] {
        const QString full = Address();
        if (text() != full)
            setText(full);
    });
}

QString IpAddressEdit::Address() const
{
    int parts[4];
    if (!SplitIpv4(text().toStdString(), parts, true))
        return QString::fromLatin1(kEmptyAddress);
    return QString::fromStdString(Join(parts));
}

void IpAddressEdit::SetAddress(const QString& text)
{
    const auto canonical = CanonicalIpv4(text.toStdString());
    setText(canonical ? QString::fromStdString(*canonical) : QString::fromLatin1(kEmptyAddress));
}

QValidator::State TcpPortValidator::validate(QString& input, int&) const
{
    if (input.size() > 5)
        return Invalid;
    int value = 0;
    for (QChar c : input) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Invalid;
        value = value * 10 + (c.unicode() - '0');
    }
    if (value > 65535)
        return Invalid;
    return value == 0 ? Intermediate : Acceptable;
}

} // namespace tessaly
