#pragma once
// The small window shown while the program connects to a database server: a server that accepts
// the connection and never answers would otherwise leave the user with no window at all until
// the login time-out.

#include <QWidget>

class QLabel;

namespace session {

class ConnectingWindow : public QWidget {
    Q_OBJECT
  public:
    ConnectingWindow(const QString& server, const QString& database, int timeoutSeconds);

    QString text() const;
    static QString caption();

    // Shows it and paints it at once: the connection that follows holds the event loop.
    void showNow();

  private:
    QLabel* label_ = nullptr;
};

}  // namespace session
