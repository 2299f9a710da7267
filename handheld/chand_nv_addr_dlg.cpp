/*
 * Asks for one two-byte NV address. The edit starts with the current address "00", selected so
 * that typing replaces it. accept turns the text into bytes with NvAddressFromText and then
 * refuses bytes that taken_ reports as in use. Only a value that passes both checks becomes
 * address_ and closes the dialog; a refusal shows a message and leaves the dialog open.
 */
#include "handheld/chand_nv_addr_dlg.h"

#include "handheld/hand_ui.h"
#include "settings_ui/widget_text.h"
#include "support/ui/message_boxes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tessaly {

namespace {
constexpr int kAddressEditId = 1020;
const QString kProgramCaption = QStringLiteral("Tessaly");
} // namespace

CHandNvAddrDlg::CHandNvAddrDlg(std::vector<std::string> taken, QWidget* parent)
    : QDialog(parent), taken_(std::move(taken))
{
    setObjectName(QStringLiteral("CHandNvAddrDlg"));
    setWindowTitle(QStringLiteral("NV Address"));
    edit_ = new QLineEdit(QString::fromLatin1(address_.c_str()), this);
    edit_->setObjectName(QStringLiteral("addressEdit"));
    edit_->setProperty("controlId", kAddressEditId);
    // Typing stops at kNvAddressLength characters; the byte check in accept still runs on whatever
    // was typed.
    edit_->setMaxLength(static_cast<int>(kNvAddressLength));
    TouchSize(edit_);
    QLabel* label = LabelFor(edit_, QStringLiteral("Address Code :"), this);

    const auto button = [this](const char* text, const char* name, int id) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setProperty("controlId", id);
        NameControl(b, b->text());
        TouchSize(b);
        return b;
    };
    ok_ = button("OK", "okButton", 1);
    ok_->setDefault(true);
    QPushButton* cancel = button("Cancel", "cancelButton", 2);
    // Only OK is the default button, so Enter submits through accept.
    cancel->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    QBoxLayout* body = SmallScreenLayout(this, buttons);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(edit_, 1);
    body->addLayout(row);
    body->addStretch();
    edit_->selectAll();
}

void CHandNvAddrDlg::accept()
{
    // Checked as the bytes that will be sent: two characters that are each
    // one byte from 20 to 7E.
    const std::optional<std::string> bytes = NvAddressFromText(edit_->text());
    if (!bytes) {
        MessageBoxes::Current().Show(this,
                                     QStringLiteral("Invalid address!\r\nAn address is two characters, each a "
                                                    "letter, digit, space or other ASCII sign (0x20~0x7E)."),
                                     kProgramCaption, MessageBoxes::Warning);
        return;
    }
    // A second check, made only after the bytes parse, so duplicates are compared byte for byte
    // against the list given at construction.
    if (taken_.InUse(*bytes)) {
        MessageBoxes::Current().Show(this, QStringLiteral("Exists address!"), kProgramCaption);
        return;
    }
    // Set only here, so Address() stays "00" after Cancel or a refused entry.
    address_ = *bytes;
    QDialog::accept();
}

} // namespace tessaly
