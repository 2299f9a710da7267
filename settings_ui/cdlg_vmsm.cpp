#include "settings_ui/cdlg_vmsm.h"

#include "settings_ui/cdlg_vmsm_tab1.h"
#include "settings_ui/cdlg_vmsm_tab2.h"
#include "settings_ui/cdlg_vmsm_tab3.h"
#include "settings_ui/widget_text.h"
#include "support/ui/string_text.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tessaly {

CDlgVMSM::CDlgVMSM(CDlgVMSMTab1& page1, CDlgVMSMTab2& page2, CDlgVMSMTab3& page3, QWidget* parent)
    : QDialog(parent), page1_(page1), page2_(page2), page3_(page3)
{
    setObjectName(QStringLiteral("CDlgVMSM"));
    setWindowTitle(StringText(238));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabPages"));

    save_ = new QPushButton(tr("Save"), this);
    save_->setObjectName(QStringLiteral("buttonSave"));
    save_->setDefault(true);
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("buttonCancel"));
    cancel_->setAutoDefault(false);
    default_ = new QPushButton(tr("Default"), this);
    default_->setObjectName(QStringLiteral("buttonDefault"));
    default_->setAutoDefault(false);
    for (QPushButton* b : {save_, cancel_, default_})
        NameControl(b, b->text());
    connect(save_, &QPushButton::clicked, this, [this] { OnSave(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(default_, &QPushButton::clicked, this, [this] { OnDefault(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(default_);
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
}

CDlgVMSM::~CDlgVMSM()
{
    // The pages belong to the main window: hand them back before the tab
    // control and its children go.
    while (tabs_->count() > 0)
        tabs_->removeTab(0);
    for (QWidget* page : std::initializer_list<QWidget*>{&page1_, &page2_, &page3_}) {
        page->hide();
        page->setParent(nullptr);
    }
}

void CDlgVMSM::showEvent(QShowEvent* event)
{
    if (!started_) {
        started_ = true;
        Start();
    }
    QDialog::showEvent(event);
}

void CDlgVMSM::Start()
{
    while (tabs_->count() > 0)
        tabs_->removeTab(0);
    tabs_->addTab(&page1_, StringText(243));
    tabs_->addTab(&page2_, StringText(244));
    tabs_->addTab(&page3_, StringText(245));
    page1_.Start();
    page2_.Start();
    page3_.Start();
    tabs_->setCurrentIndex(0);
    defaultRequested = 0;
    setWindowTitle(StringText(238) + QStringLiteral("  (fw:") + BytesToText(FirmwareText) + QStringLiteral(")"));
}

void CDlgVMSM::OnSave()
{
    page1_.TakeListChoices();
    page2_.TakeListChoices();
    page3_.TakeListChoices();
    accept();
}

void CDlgVMSM::OnDefault()
{
    defaultRequested = 1;
    accept();
}

} // namespace tessaly
