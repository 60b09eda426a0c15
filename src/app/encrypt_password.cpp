// xjv_encrypt: the encrypted form of a database login or password for the launcher's command line,
// or a new key file. See session/startup/EncryptTool.h.
#include <QCoreApplication>
#include <QTextStream>

#include "session/startup/EncryptTool.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return session::runEncryptTool(app.arguments().mid(1), in, out, err);
}
