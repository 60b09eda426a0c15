#pragma once
// The database login and password travel encrypted on the command line: libsodium's secretbox
// (XSalsa20-Poly1305) under a 32-byte key kept in a key file that only the administrator reads.
// The text form is base64 of the random nonce followed by the ciphertext, so the same password
// never encrypts to the same text twice. Error messages never carry the clear text nor the key.

#include <QByteArray>
#include <QString>
#include <array>
#include <stdexcept>

namespace session {

class PasswordCryptoError : public std::runtime_error {
  public:
    explicit PasswordCryptoError(const QString& text);
    const QString& text() const { return text_; }

  private:
    QString text_;
};

class PasswordKey {
  public:
    static constexpr int kSize = 32;

    PasswordKey();   // all zero; fill it from a file or a new random key
    ~PasswordKey();  // wipes the key from memory
    PasswordKey(const PasswordKey&) = delete;
    PasswordKey& operator=(const PasswordKey&) = delete;

    // The key file holds the 32 bytes as 64 hexadecimal digits or as base64, blanks around ignored.
    static void read(const QString& keyFile, PasswordKey& key);
    // A new random key written as hexadecimal into a new file readable by its owner only (0600).
    // An existing file is never replaced: it may hold the key that decrypts every launcher's line.
    static void createFile(const QString& keyFile);

    const unsigned char* data() const { return bytes_.data(); }
    unsigned char* data() { return bytes_.data(); }

  private:
    std::array<unsigned char, kSize> bytes_{};
};

QString encryptText(const PasswordKey& key, const QString& clearText);
// Throws PasswordCryptoError when the text is not of our form or the key does not open it.
QString decryptText(const PasswordKey& key, const QString& encryptedText);

}  // namespace session
