#include "master_data/TFrm_CargaInscripcionBursatil.h"

#include "core/db/Database.h"
#include "master_data/Lookups.h"
#include "master_data/Registrations.h"
#include "reports/export/TemplateFile.h"
#include "session/lookups/DM_Ayuda_Identidades.h"

namespace master_data {

namespace {

bool exists(core::Database& db, const QString& sql, const QStringList& values) {
    core::Query q = db.query();
    q.prepare(sql);
    for (int i = 0; i < values.size(); ++i) q.bind(QStringLiteral(":v%1").arg(i), values[i]);
    q.exec();
    return q.next();
}

}  // namespace

TFrm_CargaInscripcionBursatil::TFrm_CargaInscripcionBursatil(QWidget* parent)
    : StepLoadWindow(QStringLiteral("Carga Inscripciones Bursatiles"), QStringLiteral("Frm_CargaInscripcionBursatil"), parent) {
    fieldCount = 9;
}

std::optional<StepLoadWindow::StepError> TFrm_CargaInscripcionBursatil::loadLine(const QStringList& f, core::Database& db) {
    Inscripcion row;
    const std::optional<TDateTime> vigencia = loadFileDate(f[0]);
    if (!vigencia) return StepError{1, QStringLiteral("Campo Fecha Vigencia no es válido")};
    row.FECHA_VIGENCIA = *vigencia;
    if (!DM_Ayuda_Identidades().Leer_Identidades(f[1], QStringLiteral("J")))
        return StepError{2, QStringLiteral("Campo Codigo Emisor ") + f[1] + QStringLiteral(" No Existe")};
    row.CODIGO_EMISOR = f[1];
    if (!exists(db, QStringLiteral("SELECT 1 FROM YQ_FIN_EMISOR_INST WHERE Codigo_Identidad = :v0 AND Codigo_Instrumento = :v1"),
                {f[1], f[2]}))
        return StepError{3, QStringLiteral("Campo Codigo Instrumento ") + f[2] + QStringLiteral(" No Existe Para Emisor ") + f[1]};
    row.CODIGO_INSTRUMENTO = f[2];
    if (!exists(db, QStringLiteral("SELECT 1 FROM YQ_FIN_DESCRIPTOR WHERE Codigo_Emisor = :v0 AND Codigo_Instrumento = :v1 AND Serie = :v2"),
                {f[1], f[2], f[3]}))
        return StepError{4, QStringLiteral("Campo Serie ") + f[3] + QStringLiteral(" no Existe")};
    row.SERIE = f[3];
    if (!reports::fileAmount(f[4], row.NRO_INSCRIPCION))
        return StepError{5, QStringLiteral("Campo Numero Inscripcion ") + f[4] + QStringLiteral(" debe ser numerico")};
    const std::optional<TDateTime> inscripcion = loadFileDate(f[5]);
    if (!inscripcion) return StepError{6, QStringLiteral("Campo Fecha Inscripcion no es válido")};
    row.FECHA_INSCRIPCION = *inscripcion;
    if (!reports::fileAmount(f[6], row.MONTO_INSCRIPCION))
        return StepError{7, QStringLiteral("Campo Monto Inscripcion ") + f[6] + QStringLiteral(" debe ser numerico")};
    if (!isCurrency(f[7])) return StepError{8, QStringLiteral("Campo Moneda Inscripcion ") + f[7] + QStringLiteral(" No Existe")};
    row.MONEDA_INSCRIPCION = f[7];
    row.SERIES = f[8];
    replaceInscripcion(db, row);
    return std::nullopt;
}

}  // namespace master_data
