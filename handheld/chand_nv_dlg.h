#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace tessaly {

class CCommonNv;
class RegistryStore;
class TimerHost;
struct NvDownloadItem;

// Control identifiers of the handheld NV manager; each control carries its
// identifier as the property "controlId".
enum HandNvControl : int {
    IdcHandNvExit = 1,
    IdcHandNvAddressList = 1008,
    IdcHandNvImageList = 1009,
    IdcHandNvAddImage = 1010,
    IdcHandNvReset = 1012,
    IdcHandNvDownload = 1013,
    IdcHandNvRefresh = 1014,
    IdcHandNvPrint = 1015,
    IdcHandNvPrintAll = 1016,
    IdcHandNvRemoveImage = 1017,
    IdcHandNvAutoAddressing = 1018,
    IdcHandNvRemoveAll = 1019,
    IdcHandNvRemoveAddress = 1020,
};

// What the handheld NV windows run their child windows with: the program
// leaves everything empty (Qt timers, modal exec, the default store); tests
// run the progress dialog on virtual timers and answer the address dialog
// from a script.
struct HandNvSeams {
    TimerHost* timers = nullptr;
    std::function<int(QDialog&)> exec;
    RegistryStore* store = nullptr;
};

// The handheld's NV image manager: on one small screen a list of image
// files (BMP, PNG, JPEG, GIF) to download into the printer's NV memory
// under two-character addresses (or as a numbered set on older firmware),
// and the list of addresses the printer holds, with print and delete. Every
// printer operation runs in a CHandNvProDlg. The image list is read from
// the handheld's store at opening and written back when the window closes.
class CHandNvDlg : public QDialog {
    Q_OBJECT

public:
    // The store holds image001 to image254.
    static constexpr int kMaxImages = 254;
    // Pause between a download and the address read that follows it.
    static constexpr int kAfterDownloadMs = 200;

    CHandNvDlg(CCommonNv& nv, QWidget* parent = nullptr, HandNvSeams seams = {});
    ~CHandNvDlg() override;

    // Opening: the family's controls, the image list from the store, both
    // list boxes.
    void Open();
    // Adds one image file as "Add Image" does for the file chosen.
    void AddFile(const QString& file);

    QListWidget* ImageList() const { return imageList_; }
    QListWidget* AddressList() const { return addressList_; }

    void done(int result) override;

private:
    void BuildControls();
    void ReloadImages();
    void RefreshImageList();
    void RefreshAddressList();

    void OnAddImage();
    void OnRemoveImage();
    void OnReset();
    void OnDownload();
    // Builds the download items; false (message shown) when the download
    // stops before anything is sent.
    bool BuildDownloadItems();
    void OnRefresh();
    void OnPrint();
    void OnPrintAll();
    void OnRemoveAddress();
    void OnRemoveAll();

    // Runs one NV operation; true when it ended OK, else its message was
    // shown.
    bool RunOperation(int operation, const std::string& address = {}, int line = 0,
                      std::vector<const NvDownloadItem*> items = {}, std::optional<bool> itemsNumbered = {});
    // The selected address and its line, or false after "Please select
    // address!".
    bool SelectedAddress(std::string& address, int& line);
    int Exec(QDialog& dialog);
    int Tell(const QString& text, const QString& caption, int icon = 0, int buttons = 0);
    bool Numbered() const;
    RegistryStore& Store();
    // False when the store did not take the list.
    bool SaveAndRelease();

    CCommonNv& nv_;
    HandNvSeams seams_;
    bool closed_ = false;

    QListWidget* imageList_ = nullptr;
    QListWidget* addressList_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* removeImageButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QCheckBox* autoAddressing_ = nullptr;
    QPushButton* downloadButton_ = nullptr;
    QPushButton* refreshButton_ = nullptr;
    QPushButton* printAllButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* removeAddressButton_ = nullptr;
    QPushButton* removeAllButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
};

} // namespace tessaly
