#pragma once

#include <QDialog>

namespace tessaly {

// The About box of tessaly-desk: "About Tessaly", the program's name and OK.
class CAboutDlg final : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

} // namespace tessaly
