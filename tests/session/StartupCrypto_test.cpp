// unity-build: separate (its file-local names repeat those of a file beside it)
// The encrypted database login and password: key files, the round trip, the launcher's tool, and
// the start-up step that decrypts them.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include "session/DM_Variables_Menu.h"
#include "session/startup/EncryptTool.h"
#include "session/startup/FatalError.h"
#include "session/startup/PasswordCrypto.h"
#include "session/startup/Startup.h"
#include "support/TestEnv.h"

namespace {

using session::PasswordCryptoError;
using session::PasswordKey;

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Runs the tool as the launcher's administrator would; returns its exit code.
int tool(const QStringList& arguments, QString* output = nullptr, const QString& input = {}) {
    QString inText = input;
    QString outText;
    QString errText;
    QTextStream in(&inText);
    QTextStream out(&outText);
    QTextStream err(&errText);
    const int code = session::runEncryptTool(arguments, in, out, err);
    if (output != nullptr) {
        *output = code == 0 ? outText.trimmed() : errText.trimmed();
    }
    return code;
}

class KeyFiles : public ::testing::Test {
  protected:
    QString newKey(const QString& name) {
        const QString path = dir.filePath(name);
        PasswordKey::createFile(path);
        return path;
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(KeyFiles, TextsComeBackUnchangedAndNeverEncryptTheSameWayTwice) {
    PasswordKey key;
    PasswordKey::read(newKey(QStringLiteral("xjv.key")), key);
    for (const QString& clear : {QStringLiteral("sa"), QStringLiteral("Clave ñandú €; {x}=1"), QString()}) {
        const QString first = session::encryptText(key, clear);
        const QString second = session::encryptText(key, clear);
        EXPECT_NE(first, second) << "a fresh nonce for every text";
        EXPECT_EQ(session::decryptText(key, first), clear);
        EXPECT_EQ(session::decryptText(key, second), clear);
    }
}

TEST_F(KeyFiles, AnotherKeyOrAnAlteredTextIsRefusedWithoutShowingTheText) {
    PasswordKey right;
    PasswordKey wrong;
    PasswordKey::read(newKey(QStringLiteral("right.key")), right);
    PasswordKey::read(newKey(QStringLiteral("wrong.key")), wrong);
    const QString secret = QStringLiteral("S3creta!");
    const QString encrypted = session::encryptText(right, secret);
    QString altered = encrypted;
    altered[10] = altered[10] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');

    const QString cases[] = {encrypted, altered, QStringLiteral("no es base64 ***"), QStringLiteral("QUJD")};
    for (int i = 0; i < 4; ++i) {
        const PasswordKey& key = i == 0 ? wrong : right;
        try {
            session::decryptText(key, cases[i]);
            ADD_FAILURE() << "case " << i << " decrypted";
        } catch (const PasswordCryptoError& e) {
            EXPECT_FALSE(e.text().contains(secret)) << i;
            EXPECT_FALSE(e.text().contains(cases[i])) << i;
        }
    }
}

TEST_F(KeyFiles, ANewKeyFileIsTheOwnersOnlyAndNeverReplaced) {
    const QString path = newKey(QStringLiteral("sub/xjv.key"));
    EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    EXPECT_EQ(before.trimmed().size(), 64) << "32 bytes in hexadecimal";
    EXPECT_THROW(PasswordKey::createFile(path), PasswordCryptoError);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(KeyFiles, KeysAreReadAsHexadecimalOrBase64AndAnythingElseIsRefused) {
    QByteArray bytes(32, '\0');
    for (int i = 0; i < 32; ++i) {
        bytes[i] = static_cast<char>(i * 7 + 1);
    }
    writeFile(dir.filePath(QStringLiteral("hex.key")), "  " + bytes.toHex().toUpper() + "\r\n");
    writeFile(dir.filePath(QStringLiteral("b64.key")), bytes.toBase64() + "\n");
    writeFile(dir.filePath(QStringLiteral("short.key")), bytes.left(31).toHex());
    writeFile(dir.filePath(QStringLiteral("text.key")), "una clave cualquiera");

    PasswordKey hexKey;
    PasswordKey base64Key;
    PasswordKey::read(dir.filePath(QStringLiteral("hex.key")), hexKey);
    PasswordKey::read(dir.filePath(QStringLiteral("b64.key")), base64Key);
    EXPECT_EQ(session::decryptText(base64Key, session::encryptText(hexKey, QStringLiteral("x"))),
              QStringLiteral("x"));

    for (const char* name : {"short.key", "text.key", "missing.key"}) {
        PasswordKey key;
        EXPECT_THROW(PasswordKey::read(dir.filePath(QString::fromLatin1(name)), key), PasswordCryptoError)
            << name;
    }
}

TEST_F(KeyFiles, TheToolCreatesAKeyAndEncryptsFromItsArgumentsOrItsInput) {
    const QString path = dir.filePath(QStringLiteral("tool.key"));
    ASSERT_EQ(tool({QStringLiteral("--new-key"), path}), 0);
    EXPECT_EQ(tool({QStringLiteral("--new-key"), path}), 1) << "an existing key is never replaced";

    QString fromArgument;
    QString fromInput;
    ASSERT_EQ(tool({path, QStringLiteral("usuario_bd")}, &fromArgument), 0);
    ASSERT_EQ(tool({path, QStringLiteral("-")}, &fromInput, QStringLiteral("clave secreta\nresto\n")), 0);
    PasswordKey key;
    PasswordKey::read(path, key);
    EXPECT_EQ(session::decryptText(key, fromArgument), QStringLiteral("usuario_bd"));
    EXPECT_EQ(session::decryptText(key, fromInput), QStringLiteral("clave secreta"));

    EXPECT_EQ(tool({path}), 2);
    EXPECT_EQ(tool({}), 2);
    QString message;
    EXPECT_EQ(tool({dir.filePath(QStringLiteral("none.key")), QStringLiteral("x")}, &message), 1);
    EXPECT_TRUE(message.contains(QStringLiteral("none.key")));
}

TEST_F(KeyFiles, TheStartUpDecryptsTheLoginWithTheKeyTheSettingsName) {
    test::TestEnv env;
    const QString keyPath = newKey(QStringLiteral("keys/xjv.key"));
    const QString settings = dir.filePath(QStringLiteral("xjv.ini"));
    writeFile(settings, "[Seguridad]\r\nArchivoClave=keys/xjv.key\r\n");
    EXPECT_EQ(session::keyFileOf(settings), keyPath) << "relative to the settings file's folder";

    PasswordKey key;
    PasswordKey::read(keyPath, key);
    TDM_Variables_Menu& s = DM_Variables_Menu();
    s.sDriver = QStringLiteral("MSSQL");
    s.sArchivo_Ini = settings;
    s.sLogin_BaseDatos = session::encryptText(key, QStringLiteral("xjv_app"));
    s.sPassword_BaseDatos = session::encryptText(key, QStringLiteral("Cl4ve!"));
    session::decryptCredentials(s);
    EXPECT_EQ(s.sLogin_BaseDatos, QStringLiteral("xjv_app"));
    EXPECT_EQ(s.sPassword_BaseDatos, QStringLiteral("Cl4ve!"));
}

TEST_F(KeyFiles, AWrongKeyEndsTheStartUpWithoutTheClearTextAndSqliteNeedsNoKey) {
    test::TestEnv env;
    PasswordKey other;
    PasswordKey::read(newKey(QStringLiteral("other.key")), other);
    newKey(QStringLiteral("xjv.key"));
    const QString settings = dir.filePath(QStringLiteral("xjv.ini"));
    writeFile(settings, "[Seguridad]\r\nArchivoClave=xjv.key\r\n");

    TDM_Variables_Menu& s = DM_Variables_Menu();
    s.sDriver = QStringLiteral("ORACLE");
    s.sArchivo_Ini = settings;
    s.sLogin_BaseDatos = QString();
    s.sPassword_BaseDatos = session::encryptText(other, QStringLiteral("Cl4ve!"));
    try {
        session::decryptCredentials(s);
        ADD_FAILURE() << "a password of another key was accepted";
    } catch (const session::FatalError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("parámetro 2 (clave de base de datos)")))
            << e.text().toStdString();
        EXPECT_FALSE(e.text().contains(QStringLiteral("Cl4ve!")));
    }

    s.sDriver = QStringLiteral("SQLITE");
    s.sArchivo_Ini = dir.filePath(QStringLiteral("missing.ini"));
    s.sLogin_BaseDatos = QStringLiteral("cualquiera");
    s.sPassword_BaseDatos = QStringLiteral("cualquiera");
    session::decryptCredentials(s);
    EXPECT_TRUE(s.sLogin_BaseDatos.isEmpty());
    EXPECT_TRUE(s.sPassword_BaseDatos.isEmpty());
}
