#include "session/startup/EncryptTool.h"

#include "session/startup/PasswordCrypto.h"

namespace session {

namespace {

const char* const kUsage =
    "Uso: xjv_encrypt <archivo de clave> <texto>\n"
    "     xjv_encrypt <archivo de clave> -          (lee el texto de la entrada estándar)\n"
    "     xjv_encrypt --new-key <archivo de clave>  (crea un archivo de clave que solo su dueño puede "
    "leer)\n";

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
            out << "Archivo de clave creado: " << arguments[1] << '\n';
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
