#include "session/startup/PasswordCrypto.h"

#include <sodium.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cctype>

namespace session {

namespace {

void requireSodium() {
    if (sodium_init() < 0) {
        throw PasswordCryptoError(QStringLiteral("No se pudo iniciar la biblioteca de cifrado."));
    }
}

void wipe(QByteArray& bytes) {
    if (!bytes.isEmpty()) {
        sodium_memzero(bytes.data(), static_cast<size_t>(bytes.size()));
    }
    bytes.clear();
}

bool isHex(const QByteArray& text) {
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

}  // namespace

PasswordCryptoError::PasswordCryptoError(const QString& text)
    : std::runtime_error(text.toStdString()), text_(text) {}

PasswordKey::PasswordKey() = default;

PasswordKey::~PasswordKey() {
    sodium_memzero(bytes_.data(), bytes_.size());
}

void PasswordKey::read(const QString& keyFile, PasswordKey& key) {
    requireSodium();
    QFile file(keyFile);
    if (keyFile.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        throw PasswordCryptoError(
            QStringLiteral("No se puede leer el archivo de clave \"%1\".").arg(keyFile));
    }
    QByteArray text = file.read(4096).trimmed();
    QByteArray bytes;
    if (text.size() == 2 * kSize && isHex(text)) {
        bytes = QByteArray::fromHex(text);
    } else {
        auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
        if (decoded) {
            bytes = *decoded;
            wipe(*decoded);
        }
    }
    wipe(text);
    if (bytes.size() != kSize) {
        wipe(bytes);
        throw PasswordCryptoError(
            QStringLiteral("El archivo de clave \"%1\" no contiene una clave válida (32 bytes en "
                           "hexadecimal o base64).")
                .arg(keyFile));
    }
    std::copy(bytes.cbegin(), bytes.cend(), key.bytes_.begin());
    wipe(bytes);
}

void PasswordKey::createFile(const QString& keyFile) {
    requireSodium();
    if (keyFile.isEmpty()) {
        throw PasswordCryptoError(QStringLiteral("Falta el nombre del archivo de clave."));
    }
    if (QFileInfo::exists(keyFile)) {
        throw PasswordCryptoError(
            QStringLiteral("El archivo de clave \"%1\" ya existe; no se reemplaza.").arg(keyFile));
    }
    QDir().mkpath(QFileInfo(keyFile).absolutePath());
    PasswordKey key;
    crypto_secretbox_keygen(key.bytes_.data());
    QByteArray hex = QByteArray(reinterpret_cast<const char*>(key.bytes_.data()), kSize).toHex();
    hex.append('\n');
    // Created with the owner's permissions only: there is no moment when others could read it.
    QFile file(keyFile);
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const bool written = opened && file.write(hex) == hex.size() && file.flush();
    wipe(hex);
    if (!written) {
        file.close();
        if (opened) {
            file.remove();
        }
        throw PasswordCryptoError(
            QStringLiteral("No se pudo crear el archivo de clave \"%1\".").arg(keyFile));
    }
    file.close();
}

QString encryptText(const PasswordKey& key, const QString& clearText) {
    requireSodium();
    QByteArray message = clearText.toUtf8();
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(),
                   Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(message.constData()),
                          static_cast<unsigned long long>(message.size()), nonce, key.data());
    wipe(message);
    return QString::fromLatin1(box.toBase64());
}

QString decryptText(const PasswordKey& key, const QString& encryptedText) {
    requireSodium();
    const QString refused =
        QStringLiteral("El texto cifrado no se puede descifrar con la clave configurada.");
    auto decoded = QByteArray::fromBase64Encoding(encryptedText.trimmed().toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded ||
        (*decoded).size() < static_cast<qsizetype>(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)) {
        throw PasswordCryptoError(refused);
    }
    const QByteArray& box = *decoded;
    const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
    const auto* cipher = nonce + crypto_secretbox_NONCEBYTES;
    const qsizetype cipherSize = box.size() - static_cast<qsizetype>(crypto_secretbox_NONCEBYTES);
    QByteArray message(cipherSize - static_cast<qsizetype>(crypto_secretbox_MACBYTES), Qt::Uninitialized);
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(message.data()), cipher,
                                   static_cast<unsigned long long>(cipherSize), nonce, key.data()) != 0) {
        wipe(message);
        throw PasswordCryptoError(refused);
    }
    QString clear = QString::fromUtf8(message);
    wipe(message);
    return clear;
}

}  // namespace session
