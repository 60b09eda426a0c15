#include "session/startup/EncryptTool.h"

#include "session/startup/PasswordCrypto.h"

namespace session {

namespace {

const char* const kUsage =
    "usage: xjv_encrypt <key file> <text>\n"
    "       xjv_encrypt <key file> -          (reads the text from standard input)\n"
    "       xjv_encrypt --new-key <key file>  (creates a key file readable by its owner only)\n";

}  // namespace

int runEncryptTool(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err) {
    if (arguments.size() != 2 || arguments[0].isEmpty() || arguments[1].isEmpty()) {
        err << kUsage;
        err.flush();
        return 2;
    }
    try {
        if (arguments[0] == QLatin1String("--new-key")) {
            PasswordKey::createFile(arguments[1]);
            out << "Key file created: " << arguments[1] << '\n';
            out.flush();
            return 0;
        }
        PasswordKey key;
        PasswordKey::read(arguments[0], key);
        const QString text = arguments[1] == QLatin1String("-") ? in.readLine() : arguments[1];
        out << encryptText(key, text) << '\n';
        out.flush();
        return 0;
    } catch (const PasswordCryptoError& e) {
        err << e.text() << '\n';
        err.flush();
        return 1;
    }
}

}  // namespace session
