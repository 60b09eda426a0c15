#include <gtest/gtest.h>

#include <QSysInfo>

#include "core/ScriptedUi.h"
#include "session/tools/QW_Tools.h"
#include "session/tools/ValRut.h"
#include "session/tools/uSystemInfo.h"

namespace {

QString S(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Installs a ScriptedUi for the test and puts the previous one back.
class ValRutUi : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = core::currentUi();
        core::setUi(&ui);
    }
    void TearDown() override { core::setUi(previous_); }

    core::ScriptedUi ui;

  private:
    core::Ui* previous_ = nullptr;
};

}  // namespace

TEST(QWTools, StrTranPadLStrRemove) {
    EXPECT_EQ(QW_Tools::StrTran(S("C:/mis informes/a b.xls"), S(" "), S("_")), S("C:/mis_informes/a_b.xls"));
    EXPECT_EQ(QW_Tools::StrTran(S("abc"), QString(), S("_")), S("abc"));

    EXPECT_EQ(QW_Tools::PadL(S("1 234,50"), S(" "), 10), S("   1234,50"));  // blanks removed, then padded
    EXPECT_EQ(QW_Tools::PadL(S("12"), S("0"), 5), S("00012"));
    EXPECT_EQ(QW_Tools::PadL(S("123456"), S("0"), 3), S("123456"));  // never cut

    EXPECT_EQ(QW_Tools::StrRemove(S("1.234.567"), S(".")), S("1234567"));
    EXPECT_EQ(QW_Tools::StrRemove(S("a-b"), S("-b")), S("a-b"));  // one character only
}

TEST(ValRut, CheckDigitByModulo11) {
    // 12345678: from the right 8*2 + 7*3 + 6*4 + 5*5 + 4*6 + 3*7 + 2*2 + 1*3 = 138; 138 mod 11 = 6 -> 5.
    EXPECT_EQ(TValRut::CheckDigit(S("12345678")), u'5');
    // 96812370: 0*2 + 7*3 + 3*4 + 2*5 + 1*6 + 8*7 + 6*2 + 9*3 = 144; 144 mod 11 = 1 -> K.
    EXPECT_EQ(TValRut::CheckDigit(S("96812370")), u'K');
    // 14: 4*2 + 1*3 = 11; 11 mod 11 = 0 -> 0.
    EXPECT_EQ(TValRut::CheckDigit(S("14")), u'0');
    // 7654321: 1*2 + 2*3 + 3*4 + 4*5 + 5*6 + 6*7 + 7*2 = 126; 126 mod 11 = 5 -> 6.
    EXPECT_EQ(TValRut::CheckDigit(S("7654321")), u'6');
    EXPECT_TRUE(TValRut::CheckDigit(QString()).isNull());
    EXPECT_TRUE(TValRut::CheckDigit(S("12.345")).isNull());
}

TEST_F(ValRutUi, AcceptsValidRutsSilently) {
    TValRut valRut;
    for (const char* rut : {"12345678-5", "96812370-K", "96812370-k", " 14-0 ", "7654321-6"}) {
        valRut.DCaption = S(rut);
        EXPECT_TRUE(valRut.Execute()) << rut;
    }
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(ValRutUi, ReportsEachFailure) {
    struct Case {
        const char *rut, *message;
    };
    const Case cases[] = {
        {"12", "¡12 no cuenta con la información mínima...!"},
        {"123456785", "¡123456785 falta Dígito Verificador...!"},
        {"12345678-", "¡12345678- falta Dígito Verificador...!"},
        {"12345678-4", "¡12345678-4 Dígito Verificador incorrecto...!"},
        {"96812370-0", "¡96812370-0 Dígito Verificador incorrecto...!"},
        {"12a45678-5", "¡12A45678-5 Dígito Verificador incorrecto...!"},
    };
    TValRut valRut;
    for (const Case& c : cases) {
        ui.clear();
        valRut.DCaption = S(c.rut);
        EXPECT_FALSE(valRut.Execute()) << c.rut;
        ASSERT_EQ(ui.messages().size(), 1) << c.rut;
        EXPECT_EQ(ui.lastMessage().kind, core::UiMessageKind::Error);
        EXPECT_EQ(ui.lastMessage().text, S(c.message));
    }
}

TEST_F(ValRutUi, Options) {
    TValRut valRut;
    valRut.DCaption = S("12345678-4");
    valRut.SonidoError = true;
    valRut.DialogoError = TValRut::MessageKind::None;
    EXPECT_FALSE(valRut.Execute());
    EXPECT_EQ(ui.beeps(), 1);
    EXPECT_TRUE(ui.messages().isEmpty());

    valRut.DCaption = S("12345678-5");
    valRut.AvisarRutCorrecto = true;
    EXPECT_TRUE(valRut.Execute());
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.lastMessage().kind, core::UiMessageKind::Information);
    EXPECT_EQ(ui.beeps(), 1);  // no sound for a valid RUT
}

TEST(SystemInfo, GetMachineInfoClearsAndFillsInOrder) {
    QString host = S("stale"), user = S("stale"), ip = S("stale"), mac = S("stale");
    const bool ok = uSystemInfo::GetMachineInfo(host, user, ip, mac);
    EXPECT_EQ(host, QSysInfo::machineHostName().trimmed());
    for (const QString* value : {&host, &user, &ip, &mac}) {
        EXPECT_NE(*value, S("stale"));
        EXPECT_EQ(*value, value->trimmed());
    }
    if (ok) {
        EXPECT_FALSE(user.isEmpty());
        EXPECT_FALSE(ip.isEmpty());
        EXPECT_FALSE(mac.isEmpty());
    } else {
        EXPECT_TRUE(mac.isEmpty());  // the last look-up is the one that can fail last
    }
}
