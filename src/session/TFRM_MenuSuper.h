#pragma once
// The main window: an MDI frame with the main menu and the status bar.

#include <QMainWindow>

class QMdiArea;

class TFRM_MenuSuper : public QMainWindow {
    Q_OBJECT
  public:
    explicit TFRM_MenuSuper(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return mdiArea_; }

    static QString programTitle();

  private:
    QMdiArea* mdiArea_ = nullptr;
};
