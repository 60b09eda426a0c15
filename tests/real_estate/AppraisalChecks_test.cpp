#include <QLineEdit>
#include <QPushButton>

#include "RealEstateFixture.h"
#include "core/DateTime.h"
#include "real_estate/pages/TFrmTasacionBRaiz.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/dialogs/ModalDialog.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

namespace {

// The appraisal page with its exports kept instead of written: each export's rows read back.
class KeptExports : public real_estate::TFrmTasacionBRaiz {
  public:
    QStringList titles;
    QList<QStringList> rows;  // per export: "col|col|..." per row

  protected:
    void exportQuery(const QString& sql, const core::Params& params, const QString& title) override {
        titles << title;
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.prepare(sql);
        q.bindAll(params);
        q.exec();
        QStringList out;
        while (q.next()) {
            QStringList cols;
            for (int c = 0; c < 5; ++c) cols << q.asString(c).trimmed().section(u' ', 0, 0);
            out << cols.join(u'|');
        }
        rows << out;
    }
};

class AppraisalChecks : public test::RealEstateTest {
  protected:
    AppraisalChecks() {
        today = core::ToQDate(core::DateOf(DM_Comun().fecha_hora_Servidor())).toString(Qt::ISODate);
        page.setOwnerRecord({u"VIDA01"_s, u"00123-00045"_s, core::EncodeDate(2020, 3, 1)});
    }
    // Answers the months dialog with typed (OK), or closes it when cancel.
    void runCheck(const QString& typed, bool cancel = false) {
        session::DialogScript script;
        script.then([&](QDialog& d) {
            auto& months = static_cast<real_estate::TFrm_Meses_Tasacion&>(d);
            EXPECT_EQ(months.Ed_Meses->text(), u"22"_s);
            if (cancel) return;
            months.Ed_Meses->setText(typed);
            months.BitBtn1->click();
        });
        click(page, u"Btn_Valida_Fechas"_s);
    }
    QString today;
    KeptExports page;
};

TEST_F(AppraisalChecks, OldLatestAppraisalsOfPropertiesInForceAreListed) {
    // 00456: a fresh appraisal replaces the old one; 00123: one in the future does not count;
    // a closed property's old appraisal is left out; the leased property 00789 and the B4 closing's
    // three appraised properties are as old.
    env.exec(u"INSERT INTO YQ_SUP_BRAIZ_TAS (Cartera, Rol, Fecha_Desde_Master, Fecha_Desde) VALUES ('VIDA01', '00456-00012', '2021-07-01', '%1');"
             "INSERT INTO YQ_SUP_BRAIZ_TAS (Cartera, Rol, Fecha_Desde_Master, Fecha_Desde) VALUES ('VIDA01', '00123-00045', '2020-03-01', '2999-01-01');"
             "INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde, Fecha_Hasta) VALUES ('CORDILLERA', 'VIDA01', 'CERRADO', '2010-01-01', '2015-12-31');"
             "INSERT INTO YQ_SUP_BRAIZ_TAS (Cartera, Rol, Fecha_Desde_Master, Fecha_Desde) VALUES ('VIDA01', 'CERRADO', '2010-01-01', '2011-01-01')"_s
                 .arg(today));
    runCheck(u""_s);  // empty: 22 months
    ASSERT_EQ(page.titles, QStringList{u"Validacion Fechas de Tasaciones"_s});
    ASSERT_EQ(page.rows.value(0).size(), 5);
    const QStringList row = page.rows[0][0].split(u'|');
    EXPECT_EQ(row.mid(0, 4), (QStringList{u"00123-00045"_s, u"2020-03-01"_s, u"2024-06-30"_s, today}));
    EXPECT_GT(row[4].toDouble(), 22);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(page.rows[0][i].section(u'|', 0, 0), u"00555-0002%1"_s.arg(i));
    EXPECT_EQ(page.rows[0][4].split(u'|').mid(0, 3), (QStringList{u"00789-00033"_s, u"2024-05-31"_s, u"2024-05-15"_s}));

    // A count beyond the appraisal's age lists nothing; a count that is no number runs nothing.
    runCheck(u"600"_s);
    EXPECT_TRUE(page.rows.value(1).isEmpty());
    runCheck(u"doce"_s);
    EXPECT_EQ(page.titles.size(), 2);
    EXPECT_EQ(env.ui().lastMessage().text, u"Cantidad de Meses Incorrecta"_s);
}

TEST_F(AppraisalChecks, ClosingTheMonthsDialogExportsNothing) {
    runCheck(QString(), true);
    EXPECT_TRUE(page.titles.isEmpty());
}

TEST_F(AppraisalChecks, AllAppraisalsOfEveryRol) {
    click(page, u"Btn_Todas_Tasaciones"_s);
    ASSERT_EQ(page.titles, QStringList{u"Tasacion de Bienes Raices para Todos los Roles"_s});
    EXPECT_EQ(page.rows[0].size(), 7);
}

}  // namespace
