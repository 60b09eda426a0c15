#pragma once
// A run of the adequacy test over the demo company's closing of 28/06/2024 (its three portfolios
// consolidated under the run id), with the errors the run listed.

#include <gtest/gtest.h>

#include <QApplication>

#include "DemoPortfolios.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"
#include "tsa/engine/Tdm_calcula_tsa.h"

namespace tsa_test {

using namespace Qt::Literals::StringLiterals;

inline const TDateTime kFecha = test::dmy(28, 6, 2024);

class DemoRun : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        DM_Variables_Menu().sDriver = u"SQLITE"_s;
        DM_Variables_Menu().sLlamado_Desde = u"NCG188"_s;
        tsa_test::eligeCarterasDemo(env);
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TFrmMensajesProcesos*>(w))
                delete w;
        DM_Variables_Menu().sLlamado_Desde.clear();
    }
    tsa::ArgumentosTSA argumentos(bool detalle) {
        tsa::ArgumentosTSA a;
        a.sOrigen_Llamada = u"TSA_COMPANIAS_NEW"_s;
        a.dFecha_Cierre = kFecha;
        a.sCartera = u"CONSOLIDA"_s;
        a.sProceso = u"PROC-TSA"_s;
        a.bDetalle_Flujos = detalle;
        a.CalculoSuficienciaInSuficiencia = true;
        return a;
    }
    // Exports write workbooks into the folder.
    static void librosEn(const QString& carpeta) {
        DM_Variables_Menu().sDirExcel = carpeta + u'/';
        DM_Variables_Menu().sDesplegar = u"SI"_s;
        DM_Variables_Menu().sExtencion = u"XLSX"_s;
        DM_Global_Var().bExiste_Dll = true;
    }
    QStringList errores() {
        QStringList r;
        core::MemTable& t = Mensajes_Procesos::FrmMensajesProcesos->T_Errores;
        for (t.first(); !t.eof(); t.next())
            r << t.asString(u"REGISTRO"_s) + u" | "_s + t.asString(u"DESCRIPCION"_s);
        return r;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    tsa::Tdm_calcula_tsa dm;
};

}  // namespace tsa_test
