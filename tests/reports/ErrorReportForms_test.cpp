#include <gtest/gtest.h>

#include "reports/errors/TFrmReportErrores.h"
#include "reports/errors/TFrmReport_Errores.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/dialogs/ModalDialog.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList columnOf(const core::MemTable& table, const QString& field) {
    QStringList values;
    for (int r : table.rows()) {
        values.append(table.at(r, field).asString());
    }
    return values;
}

TEST(ErrorReportForms, TwoColumnListOrderedByModuleThenErrorUnderTheCallersHeading) {
    test::TestEnv env;
    TFrmReportErrores& form = FrmReportErrores();
    const QString rows[][2] = {{u"sin precio"_s, u"B2"_s}, {u"sin tasa"_s, u"B1"_s}, {u"falta emisor"_s, u"B2"_s}};
    for (const auto& row : rows) {
        form.T_Paradox.append();
        form.T_Paradox.setValue(u"Error"_s, row[0]);
        form.T_Paradox.setValue(u"Modulo"_s, row[1]);
        form.T_Paradox.post();
    }
    form.Lbl_Titulo = u"Errores Nota 5"_s;
    form.Label_Razon_Social = u"Seguros Cordillera S.A."_s;
    form.Label_Direccion = u"Av. Apoquindo 3000"_s;
    form.Label_Ubicacion = u"Santiago - Chile"_s;

    session::DialogScript script;
    QList<int> titlePages, companyPages;
    script.then([&](QDialog& d) {
        auto& preview = static_cast<TFrmRPreview&>(d);
        titlePages = preview.report()->prepared().pagesContaining(u"Errores Nota 5"_s);
        companyPages = preview.report()->prepared().pagesContaining(u"Seguros Cordillera"_s);
        preview.close();
    });
    form.Preview();
    EXPECT_EQ(titlePages, QList<int>{0});
    EXPECT_EQ(companyPages, QList<int>{0});
    const core::MemTable& shown = form.Report_Errores.rows();
    EXPECT_EQ(columnOf(shown, u"Modulo"_s), (QStringList{u"B1"_s, u"B2"_s, u"B2"_s}));
    EXPECT_EQ(columnOf(shown, u"Error"_s), (QStringList{u"sin tasa"_s, u"falta emisor"_s, u"sin precio"_s}));
    EXPECT_EQ(columnOf(form.T_Paradox, u"Modulo"_s), (QStringList{u"B2"_s, u"B1"_s, u"B2"_s}));  // the caller's list stays
}

TEST(ErrorReportForms, SevenFieldReportWithTheCallersLabels) {
    test::TestEnv env;
    TFrmReport_Errores form;
    EXPECT_EQ(form.T_Paradox.fieldNames(),
              (QStringList{u"Error"_s, u"Nemotecnico"_s, u"Emisor"_s, u"Instrumento"_s, u"Serie"_s, u"Modulo"_s,
                           u"Modulo_Error"_s}));
    form.T_Paradox.append();
    form.T_Paradox.setValue(u"Error"_s, u"Sin Tabla de Desarrollo"_s);
    form.T_Paradox.setValue(u"Nemotecnico"_s, u"BCU0500"_s);
    form.T_Paradox.post();
    form.Lbl_Titulo = u"Errores Valorización"_s;
    form.Lbl_Nemotecnico = u"Código"_s;
    reports::Report& report = form.prepareReport();
    report.prepare();
    EXPECT_EQ(report.prepared().pagesContaining(u"Sin Tabla de Desarrollo"_s), QList<int>{0});
    EXPECT_EQ(report.prepared().pagesContaining(u"Código"_s), QList<int>{0});
    EXPECT_EQ(report.title, u"Errores Valorización"_s);
}

}  // namespace
