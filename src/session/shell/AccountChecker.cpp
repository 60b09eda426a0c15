#include "session/shell/AccountChecker.h"

#include <pwd.h>
#include <security/pam_appl.h>
#include <sodium.h>
#include <unistd.h>

#include <QByteArray>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace session {

namespace {

struct Secret {
    QByteArray login;
    QByteArray password;
};

// Answers PAM's prompts: the password for hidden prompts, the login for visible ones; PAM's own
// texts are not shown (the lock window has its messages).
int converse(int count, const pam_message** messages, pam_response** responses, void* appdata) {
    if (count <= 0 || messages == nullptr || responses == nullptr) {
        return PAM_CONV_ERR;
    }
    auto* secret = static_cast<Secret*>(appdata);
    auto* replies = static_cast<pam_response*>(std::calloc(static_cast<size_t>(count), sizeof(pam_response)));
    if (replies == nullptr) {
        return PAM_BUF_ERR;
    }
    for (int i = 0; i < count; ++i) {
        const char* answer = nullptr;
        switch (messages[i]->msg_style) {
            case PAM_PROMPT_ECHO_OFF:
                answer = secret->password.constData();
                break;
            case PAM_PROMPT_ECHO_ON:
                answer = secret->login.constData();
                break;
            default:
                break;
        }
        if (answer != nullptr) {
            replies[i].resp = strdup(answer);
            if (replies[i].resp == nullptr) {
                for (int j = 0; j < i; ++j) {
                    if (replies[j].resp != nullptr) {
                        sodium_memzero(replies[j].resp, std::strlen(replies[j].resp));
                        std::free(replies[j].resp);
                    }
                }
                std::free(replies);
                return PAM_BUF_ERR;
            }
        }
    }
    *responses = replies;
    return PAM_SUCCESS;
}

}  // namespace

PamAccountChecker::PamAccountChecker(QString service) : service_(std::move(service)) {}

AccountCheck PamAccountChecker::check(const QString& login, const QString& password) {
    Secret secret{login.toUtf8(), password.toUtf8()};
    const QByteArray service = service_.toUtf8();
    pam_conv conversation{&converse, &secret};
    pam_handle_t* handle = nullptr;
    int authenticate = pam_start(service.constData(), secret.login.constData(), &conversation, &handle);
    int account = PAM_SYSTEM_ERR;
    if (authenticate == PAM_SUCCESS) {
        authenticate = pam_authenticate(handle, PAM_SILENT);
        if (authenticate == PAM_SUCCESS) {
            account = pam_acct_mgmt(handle, PAM_SILENT);
        }
        pam_end(handle, authenticate);
    }
    sodium_memzero(secret.password.data(), static_cast<size_t>(secret.password.size()));
    return classifyPamResult(authenticate, account);
}

AccountCheck classifyPamResult(int authenticateResult, int accountResult) {
    switch (authenticateResult) {
        case PAM_SUCCESS:
            break;
        case PAM_AUTH_ERR:
            return AccountCheck::WrongPassword;
        case PAM_MAXTRIES:
        case PAM_PERM_DENIED:
        case PAM_ACCT_EXPIRED:
            return AccountCheck::Locked;
        default:
            return AccountCheck::Error;
    }
    switch (accountResult) {
        case PAM_SUCCESS:
        case PAM_NEW_AUTHTOK_REQD:  // the password has expired, but it is still this user
            return AccountCheck::Ok;
        case PAM_ACCT_EXPIRED:
        case PAM_PERM_DENIED:
        case PAM_AUTH_ERR:
            return AccountCheck::Locked;
        default:
            return AccountCheck::Error;
    }
}

QString currentOsUser() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
        return QString::fromLocal8Bit(found->pw_name);
    }
    return qEnvironmentVariable("USER");
}

}  // namespace session
