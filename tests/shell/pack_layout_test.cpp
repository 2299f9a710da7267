// Every window of tessaly-desk in every language: no label, button or frame
// is given less room than its text needs. The layouts grow with the texts,
// so a longer translation must never be cut off.
#include "firmware/cfirmwaredn_dlg.h"
#include "nv/cnv_addr_dlg.h"
#include "nv/cnv_dlg.h"
#include "nv/common_nv.h"
#include "settings_ui/cdlg_msr_advance.h"
#include "settings_ui/cdlg_vmsm.h"
#include "settings_ui/cdlg_vmsm_tab1.h"
#include "settings_ui/cdlg_vmsm_tab2.h"
#include "settings_ui/cdlg_vmsm_tab3.h"
#include "settings_ui/vmsm_editor_start.h"
#include "shell/about_dlg.h"
#include "shell/language_pack.h"
#include "shell/vell_utility_dlg.h"

#include "fakes/scripted_message_boxes.h"
#include "fakes/temp_dir.h"
#include "link/fake_lister.h"
#include "link/port_names.h"
#include "link/usb_fake_printers.h"
#include "support/registry_store.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#ifndef TESSALY_PACK_BUILD_DIR
#error "TESSALY_PACK_BUILD_DIR must name the folder of the built packs"
#endif

namespace tessaly {
namespace {

// The controls of window (as it shows now) whose text does not fit.
QStringList CutOff(QWidget* window)
{
    // One entry is collected per failing control, so a single failure message names every control
    // on the page that is too small.
    QStringList cut;
    auto check = [&cut](QWidget* w, const QString& text) {
        // Hidden controls and empty texts are skipped. Controls on tab pages that are not current
        // are therefore checked only once their page is selected.
        if (!w->isVisible() || text.isEmpty())
            return;
        const QSize need = w->minimumSizeHint();
        // A control fails when it is short in either width or height. A label 80x20 whose
        // minimumSizeHint is 120x20 is listed as its object name, its text and "(80x20 of
        // 120x20)".
        if (w->width() < need.width() || w->height() < need.height())
            cut << QStringLiteral("%1 \"%2\" (%3x%4 of %5x%6)")
                       .arg(w->objectName(), text)
                       .arg(w->width())
                       .arg(w->height())
                       .arg(need.width())
                       .arg(need.height());
    };
    // Labels that wrap their words are left out, since they can take more lines rather than more
    // width.
    for (QLabel* label : window->findChildren<QLabel*>())
        if (!label->wordWrap())
            check(label, label->text());
    // QAbstractButton covers push buttons, check boxes and radio buttons alike, each checked
    // against its own text.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        check(button, button->text());
    // Group boxes are measured against their title, which is drawn in the frame.
    for (QGroupBox* group : window->findChildren<QGroupBox*>())
        check(group, group->title());
    return cut;
}

// Shows the window, lets its layout settle, and checks it (every page of a
// tab control).
void ExpectEverythingFits(QWidget* window, const char* what)
{
    // Each failure reported below carries the window's description.
    SCOPED_TRACE(what);
    window->show();
    // Sizes are compared only after the window is exposed, because before that its layout may not
    // have run.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Pending layout requests run here, so widths reflect the texts now installed.
    QCoreApplication::processEvents();
    const QList<QTabWidget*> tabs = window->findChildren<QTabWidget*>();
    // Only the first tab control found is paged through. A window without one is checked once, as
    // page 0.
    const int pages = tabs.isEmpty() ? 1 : tabs.first()->count();
    for (int page = 0; page < pages; ++page) {
        if (!tabs.isEmpty()) {
            tabs.first()->setCurrentIndex(page);
            // The newly selected page is laid out before CutOff runs, because CutOff ignores
            // controls that are not visible.
            QCoreApplication::processEvents();
        }
        const QStringList cut = CutOff(window);
        EXPECT_TRUE(cut.isEmpty()) << "page " << page << ": " << cut.join(QStringLiteral("; ")).toStdString();
    }
    window->hide();
}

// The check sees a text that is cut off.
TEST(PackLayoutCheck, FindsAButtonNarrowerThanItsText)
{
    QDialog window;
    // This checks the check itself: a long text on a button fixed at 40 pixels must be reported,
    // so an empty result elsewhere is not trivially empty.
    auto* button = new QPushButton(QStringLiteral("Verwaltung der virtuellen Speicherschalter"), &window);
    button->setObjectName(QStringLiteral("narrow"));
    button->setFixedWidth(40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The dialog has no text of its own, so exactly one entry, the button, is expected.
    EXPECT_EQ(CutOff(&window).size(), 1);
}

// The parameter is a pack name; the empty name loads no pack, so the built-in texts are checked.
class PackLayout : public ::testing::TestWithParam<const char*> {};

TEST_P(PackLayout, NoTextIsCutOff)
{
    const QString name = QString::fromLatin1(GetParam());
    LoadedLanguagePack pack;
    if (!name.isEmpty()) {
        // Packs are searched for in the folder given at build time. A pack that yields no
        // translator fails the run for that language before any window is built.
        pack = LoadLanguagePack(name, {QStringLiteral(TESSALY_PACK_BUILD_DIR)});
        ASSERT_TRUE(pack.translator) << GetParam();
        // The translator is installed before any window is constructed, so every window below is
        // built with the translated texts.
        QCoreApplication::installTranslator(pack.translator.get());
    }

    test::ScriptedMessageBoxes boxes;
    test::TempDir dir;
    RegistryStore store(dir.File("registry.db"));
    VirtualClock clock;
    test::UsbOpenSeam seam;
    test::FakeUsbPrinters usb;
    test::FakeLister lister;
    // The main window gets its store in a temporary folder, a virtual clock, fake USB printers and
    // a fake device lister, so the layouts are checked without real ports or user settings.
    ComPortResolver resolver(&store, lister);
    {
        CVellUtilityDlg main(DeskServices{store, clock, seam, usb, resolver});
        // Offering the firmware manager makes its otherwise hidden button visible, so its text is
        // checked too.
        main.OfferFirmwareManager();
        ExpectEverythingFits(&main, "main window");
    }
    {
        CAboutDlg about;
        ExpectEverythingFits(&about, "About box");
    }
    {
        CFirmwarednDlg firmware(clock, seam, nullptr);
        ExpectEverythingFits(&firmware, "firmware download");
    }
    {
        CCommonUtil util(clock, seam);
        // The font name and version are set on util before the record is built from it and the
        // pages are filled.
        util.FontName = "_KSC5601";
        CCommonVmsm record(&util);
        VmsmSettingsPages pages;
        // Two versions lay out the editor twice. 160902 is above 101000 and is traced as "settings
        // editor"; 21021 is below it and is traced as the legacy printer.
        for (const int version : {160902, 21021}) {
            util.VersionNumber = version;
            // The pages are refilled for each version, because util.VersionNumber changed just
            // before.
            FillPages(record, pages);
            CDlgVMSM editor(pages.tab1, pages.tab2, pages.tab3);
            editor.VersionNumber = version;
            ExpectEverythingFits(&editor, version > 101000 ? "settings editor" : "settings editor, legacy printer");
        }
    }
    {
        CDlg_MsrAdvance sentinels;
        ExpectEverythingFits(&sentinels, "MSR sentinels");
    }
    {
        CCommonNv nv;
        NvManagerSeams nvSeams;
        nvSeams.store = &store;
        CNVDlg manager(nv, nullptr, nvSeams);
        // The manager is opened before the check, so its window is measured with the content Open
        // puts in place.
        manager.Open();
        ExpectEverythingFits(&manager, "NV image manager");
    }
    {
        CNvAddrDlg address({});
        ExpectEverythingFits(&address, "NV address");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PackLayout,
                         ::testing::Values("", "German", "Spanish", "French", "Hungarian", "Italian", "Japanese",
                                           "Korean", "Polish", "Russian", "SimplifiedChinese", "TraditionalChinese"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Test names cannot be empty, so the empty parameter appears as
                             // English and every other pack under its own name.
                             return *info.param ? std::string(info.param) : std::string("English");
                         });

} // namespace
} // namespace tessaly
