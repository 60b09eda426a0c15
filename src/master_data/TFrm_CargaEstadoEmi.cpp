#include "master_data/TFrm_CargaEstadoEmi.h"

#include "master_data/IssuerFinancialData.h"
#include "master_data/Lookups.h"
#include "reports/export/TemplateFile.h"
#include "session/lookups/DM_Ayuda_Identidades.h"

namespace master_data {

TFrm_CargaEstadoEmi::TFrm_CargaEstadoEmi(QWidget* parent)
    : StepLoadWindow(QStringLiteral("Carga Antecedentes Emisores"), QStringLiteral("Frm_CargaEstadoEmi"), parent) {
    fieldCount = 15;
}

std::optional<StepLoadWindow::StepError> TFrm_CargaEstadoEmi::loadLine(const QStringList& f, core::Database& db) {
    EstadoEmisor row;
    row.EMISOR = f[0];
    if (!DM_Ayuda_Identidades().Leer_Identidades(f[0], QStringLiteral("J")))
        return StepError{1, QStringLiteral("Campo Emisor ") + f[0] + QStringLiteral(" No Existe")};
    const std::optional<TDateTime> desde = loadFileDate(f[1]);
    if (!desde) return StepError{2, QStringLiteral("Campo Fecha Desde no es válido")};
    row.FECHA_DESDE = *desde;
    if (!f[2].isEmpty()) {
        const std::optional<TDateTime> hasta = loadFileDate(f[2]);
        if (!hasta) return StepError{3, QStringLiteral("Campo Fecha Hasta no es válido")};
        row.FECHA_HASTA = *hasta;
    }
    const auto number = [&f](int index, double& target) { return reports::fileAmount(f[index], target); };
    if (!number(3, row.PATRIMONIO)) return StepError{4, QStringLiteral("Campo Patrimonio ") + f[3] + QStringLiteral(" debe ser numerico")};
    if (!number(4, row.PATRIMONIO_CON))
        return StepError{5, QStringLiteral("Campo Patrimonio_Con ") + f[4] + QStringLiteral(" debe ser numerico")};
    if (!number(5, row.ACC_SUSCRITAS))
        return StepError{6, QStringLiteral("Campo ACC Suscritas ") + f[5] + QStringLiteral(" debe ser numerico")};
    if (!isCurrency(f[6])) return StepError{7, QStringLiteral("Campo Moneda ") + f[6] + QStringLiteral(" No Existe")};
    row.MON_PATRIMONIO = f[6];
    if (!number(7, row.DEP_Y_CAP)) return StepError{8, QStringLiteral("Campo Dep y Cap ") + f[7] + QStringLiteral(" debe ser numerico")};
    if (!number(8, row.LH_DE_CREDITO))
        return StepError{9, QStringLiteral("Campo LH de Credito ") + f[8] + QStringLiteral(" debe ser numerico")};
    if (!number(9, row.CUOTAS_SUSCRITAS))
        return StepError{10, QStringLiteral("Campo Cuotas Suscritas ") + f[9] + QStringLiteral(" debe ser numerico")};
    if (!isGeneralCode(QStringLiteral("GRUPOSEMP"), f[10]))
        return StepError{11, QStringLiteral("Campo Grupo Emisor ") + f[10] + QStringLiteral(" No Existe")};
    row.GRUPO_EMISOR = f[10];
    if (!f[11].isEmpty() && !DM_Ayuda_Identidades().Leer_Identidades(f[11], QStringLiteral("J")))
        return StepError{12, QStringLiteral("Campo Matriz ") + f[11] + QStringLiteral(" No Existe")};
    row.MATRIZ = f[11];
    if (!number(12, row.MONTO_CREDITO))
        return StepError{13, QStringLiteral("Campo Monto Credito ") + f[12] + QStringLiteral(" debe ser numerico")};
    if (!number(13, row.NUMERO_CREDITO))
        return StepError{14, QStringLiteral("Campo Numero de Creditos") + f[13] + QStringLiteral(" debe ser numerico")};
    if (!number(14, row.PROMEDIO_CREDITO))
        return StepError{15, QStringLiteral("Campo Promedio Creditos ") + f[14] + QStringLiteral(" debe ser numerico o Mayor a Cero")};
    replaceEstadoEmisor(db, row);
    return std::nullopt;
}

}  // namespace master_data
