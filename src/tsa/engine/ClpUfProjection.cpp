#include "tsa/engine/ClpUfProjection.h"

#include <cmath>

#include "investments/DM_Leer_Valor_Cambio.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"

namespace tsa {

void Carga_CLP_a_Uf(const ClpUfRun& run, TDateTime fecha_proceso, const QString& sModulo_Ejecutado,
                    TArray_Clp_a_Uf& Array_Clp_a_Uf, bool& Result) {
    Result = true;
    const QString fecha = core::DateToStr(fecha_proceso);
    auto error = [&](const QString& descripcion) {
        Mensajes_Procesos::Insertar_Registro_Errores(
            DM_Variables_Menu().sEmpresa_Usuario, sModulo_Ejecutado, run.dFecha_Hora_Servidor,
            DM_Variables_Menu().sidentidad_usuario, QString(), QStringLiteral("Calculo de TSA"), descripcion);
        Result = false;
    };
    double tasas[4] = {0, 0, 0, 0};
    const char* const nombres[4] = {"BCP5", "BCU5", "BCP10", "BCU10"};
    for (int i = 0; i < 4; ++i) {
        const QString parametro = QLatin1String(nombres[i]);
        QString serie;
        if (DM_Comun().Busca_param_proceso(QStringLiteral("CIR-188"), parametro, serie)) {
            bool encontro = false;
            double valor = 0;
            DM_Leer_Valor_Cambio().leer_valor_cambio2(serie, serie, QStringLiteral("BC"), fecha_proceso,
                                                      valor, encontro);
            tasas[i] = encontro ? valor : 0;
        }
        if (tasas[i] == 0) {
            error(QStringLiteral("No se encontro valor para Tasa %1 al %2").arg(parametro, fecha));
        }
    }
    double fValorUf = 0;
    QString modulo;
    QString texto;
    bool convertido = false;
    DM_Leer_Valor_Cambio().conversion_unidad_mon_con_proyeccion(run.sMon_Proces, run.sMon_Conver,
                                                                QStringLiteral("BC"), run.dFecha_Proceso, 1.0,
                                                                fValorUf, modulo, texto, convertido);
    if (!convertido) {
        error(QStringLiteral("No se encontro valor UF al ") + fecha);
    }
    if (!Result) {
        return;
    }
    const double ipq = (1 + tasas[0] / 100) / (1 + tasas[1] / 100) - 1;
    const double ipd = (1 + tasas[2] / 100) / (1 + tasas[3] / 100) - 1;
    const double isq = std::pow(1 + ipd, 2) / (1 + ipq) - 1;
    Array_Clp_a_Uf[0].fValorUf = fValorUf;
    // The second quinquennium's rate runs from month 0, not on top of month 60.
    for (int i = 1; i <= 1500; ++i) {
        Array_Clp_a_Uf[static_cast<std::size_t>(i)].fValorUf =
            fValorUf * std::pow(1 + (i <= 60 ? ipq : isq), i / 12.0);
    }
}

}  // namespace tsa
