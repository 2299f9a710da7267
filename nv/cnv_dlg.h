#pragma once

#include "nv/nv_operation_steps.h"
#include "nv/preview.h"
#include "nv/stored_image.h"
#include "support/ui/timer_host.h"

#include <QDialog>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class QTableWidget;

namespace tessaly {

class CCommonNv;
class RegistryStore;
struct NvDownloadItem;
struct NvImageEntry;

// Control identifiers of the manager's template; each control carries its
// identifier as the property "controlId".
enum NvManagerControl : int {
    IdcNvExit = 1,
    IdcNvImageList = 1022,
    IdcNvAddImage = 1023,
    IdcNvRemoveImage = 1024,
    IdcNvReset = 1025,
    IdcNvDownload = 1026,
    IdcNvBrightness = 1028,
    IdcNvPreview = 1029,
    IdcNvKeyCodeList = 1032,
    IdcNvPrint = 1033,
    IdcNvPrintAll = 1034,
    IdcNvRemoveAll = 1035,
    IdcNvRefresh = 1036,
    IdcNvAutoAddressing = 1037,
    IdcNvRemoveKeyCode = 1038,
    IdcNvMemoryLine = 1042,
};

// What the manager runs its child windows with: the programs leave
// everything empty (Qt timers, modal exec, the default store and clock
// wait); tests run the runner on virtual timers and answer the address
// dialog from a script.
struct NvManagerSeams {
    // Timers of the runner windows; nullptr: their own Qt timers.
    TimerHost* runnerTimers = nullptr;
    // Timer 100 of the slider check; nullptr: a Qt timer.
    TimerHost* sliderTimers = nullptr;
    // Runs a child window modally and gives its result.
    std::function<int(QDialog&)> exec;
    // The store of the image list; nullptr: the default store.
    RegistryStore* store = nullptr;
};

// The preview frame: paints the colour preview of the previewed image.
class NvPreviewBox final : public QWidget {
    Q_OBJECT

public:
    explicit NvPreviewBox(QWidget* parent = nullptr);
    std::string path;
    int slider = 0;
    PreviewCache cache;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The NV image manager: a list of image files with a brightness each, a
// live preview, download into the printer's NV memory under key codes (or
// as a numbered set on older firmware), and the list of images the printer
// holds with print and delete. Every printer operation runs in a CNvProDlg.
// The image list is read from the registry at opening and written back
// when the window closes.
class CNVDlg : public QDialog, private TimerClient {
    Q_OBJECT

public:
    static constexpr int kSliderTimer = 100;
    static constexpr int kSliderCheckMs = 200;
    // Pause between a download and the list read that follows it.
    static constexpr int kAfterDownloadMs = NvOperationSteps::kAfterDownloadMs;
    // The registry holds image001 to image254.
    static constexpr int kMaxImages = kMaxStoredImages;

    CNVDlg(CCommonNv& nv, QWidget* parent = nullptr, NvManagerSeams seams = {});
    ~CNVDlg() override;

    // Opening: the list view, the preview, the family's controls, the image
    // list from the registry, the printer's key codes.
    void Open();
    // Adds image files as "Add Image" does for the files chosen.
    void AddFiles(const QStringList& files);
    // The slider check of timer 100 (repaint: invalidate the preview).
    void SliderCheck(bool repaint = true);

    const std::string& PreviewPath() const { return preview_->path; }
    int PreviewedNumber() const { return previewedNumber_; }
    QString MemoryLine() const;
    QTableWidget* ImageList() const { return imageList_; }
    QListWidget* KeyCodeList() const { return keyCodeList_; }
    QSlider* Slider() const { return slider_; }
    NvPreviewBox* Preview() const { return preview_; }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void OnTimer(int id) override;
    void ReloadImages();
    void RefreshImageList();
    void RefreshMemoryLine();
    void FillKeyCodeList();
    void OnItemChanged(int row);
    void ClearPreview();

    void OnAddImage();
    void OnRemoveImages();
    void OnReset();
    void OnDownload();
    // Builds the download items; false (message shown) when the download
    // stops before anything is sent.
    bool BuildDownloadItems();
    void OnRefresh();
    void OnPrint();
    void OnPrintAll();
    void OnRemoveKeyCode();
    void OnRemoveAllKeyCodes();

    // Runs one NV operation; true when it ended OK, else its message was
    // shown.
    bool RunOperation(int operation, const std::string& keyCode = {}, int index = 0,
                      std::vector<const NvDownloadItem*> items = {});
    int Exec(QDialog& dialog);
    int Tell(const QString& text, int icon = 0, int buttons = 0);
    bool Numbered() const;
    RegistryStore& Store();
    // False when the store did not take the list.
    bool SaveAndRelease();

    CCommonNv& nv_;
    NvManagerSeams seams_;
    std::unique_ptr<TimerHost> ownTimers_;
    TimerHost* timers_;
    int previewedNumber_ = -1;
    std::optional<int> lastSlider_;
    bool closed_ = false;

    QTableWidget* imageList_ = nullptr;
    QLabel* memoryLine_ = nullptr;
    QGroupBox* functionGroup_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QPushButton* downloadButton_ = nullptr;
    QCheckBox* autoAddressing_ = nullptr;
    NvPreviewBox* preview_ = nullptr;
    QSlider* slider_ = nullptr;
    QGroupBox* keyCodeGroup_ = nullptr;
    QListWidget* keyCodeList_ = nullptr;
    QPushButton* refreshButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* printAllButton_ = nullptr;
    QPushButton* removeKeyCodeButton_ = nullptr;
    QPushButton* removeAllButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
};

} // namespace tessaly
