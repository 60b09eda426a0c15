#pragma once
// The demo run of 28/06/2024 with its outside flows, ready for the Annex 4 window: its files go to a
// folder of the test's own, named automatically, and a generated file is noted instead of opened.

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "DemoRun.h"
#include "reports/export/GeneratedFiles.h"
#include "support/TableRows.h"
#include "tsa/annex4/TFrmAnexo4.h"

namespace tsa_test {

class Anexo4Window : public DemoRun {
  protected:
    void SetUp() override {
        DemoRun::SetUp();
        corridaDeTresMeses(env);
        tsa::ArgumentosTSA a = argumentos(true);
        a.Incorpora_Flujos_Externos = true;
        dm.Calcula_TSA(a);
        ASSERT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado)
            << errores().join(u'\n').toStdString();
        DM_Variables_Menu().sDirExcel = temp.path();
        DM_Variables_Menu().sDesplegar = u"SI"_s;
        DM_Variables_Menu().sExtencion = u"XLSX"_s;
    }
    std::string rows(const QString& sql) { return test::tableRows(env, sql).toStdString(); }
    QTemporaryDir temp;
    reports::ScopedFileOpener opener;
};

// The window shown on the run's date and process.
class Anexo4Form : public Anexo4Window {
  protected:
    void SetUp() override {
        Anexo4Window::SetUp();
        w = std::make_unique<tsa::annex4::TFrmAnexo4>();
        w->show();
        w->EdfechaProceso->setText(u"28/06/2024"_s);
        w->ed_Cod_proceso->setEditText(u"PROC-TSA"_s);
    }
    std::unique_ptr<tsa::annex4::TFrmAnexo4> w;
};

}  // namespace tsa_test
