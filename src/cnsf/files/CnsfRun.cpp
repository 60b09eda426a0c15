#include "cnsf/files/CnsfRun.h"

#include <QDir>

#include "caches/DM_FuncionesMemory.h"
#include "core/db/Query.h"
#include "reports/errors/TfrmErrores.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/dialogs/Frm_AyudaCierres.h"
#include "session/dmBaseDatos.h"

namespace cnsf {

QString companyCredential(const QString& empresa) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT Credencial FROM YQ_SYS_IDENTIDAD WHERE Codigo_Identidad = :empresa"));
    q.bind(QStringLiteral(":empresa"), empresa);
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}

QString cnsfFileName(const QString& folder, const QString& prefix, const QString& credencial,
                     TDateTime cierre) {
    const QString fecha = core::DateToStr(cierre);  // dd/mm/yyyy
    const QString name = prefix + companyKey(credencial) + fecha.left(2) + fecha.mid(3, 2) +
                         QLatin1Char('.') + fecha.mid(8, 2) + companyType(credencial);
    return QDir(folder.trimmed()).filePath(name);
}

bool equivalence(const QString& proceso, const QString& objeto, const QString& codigo, TDateTime fecha,
                 QString& equivalente) {
    QString found;
    bool encontro = false;
    DM_FuncionesMemory().Busca_Equivalencia_Mem(proceso, objeto, codigo, fecha, found, encontro);
    if (!encontro || found.trimmed().isEmpty())
        return false;
    equivalente = found.trimmed();
    return true;
}

QString supervisorSeries(const SeriesSources& s, TDateTime fecha) {
    QString serie;
    if (s.tipoInstrum == QLatin1String("S")) {
        if (DM_FuncionesMemory().transaccion_implica_Mem(QStringLiteral("SERIE"), QStringLiteral("ISIN")))
            return s.serieBolsa;
        return equivalence(QStringLiteral("SERIEINS"), QStringLiteral("NEMOTECNIC"), s.nemotecnico, fecha,
                           serie)
                   ? serie
                   : s.serie;
    }
    return equivalence(QStringLiteral("SERIEINS"), QStringLiteral("NEMOTECNIC"), s.nemotecnico, fecha, serie)
               ? serie
               : s.serieUnicos;
}

QString conversionKey(const QString& shown, const QString& returned) {
    static const QList<QPair<QString, QString>> keys = {
        {QStringLiteral("MONEDA CAJA"), QStringLiteral("Moneda_Caja")},
        {QStringLiteral("MONEDA CONVERSION"), QStringLiteral("Moneda_Conversion")},
        {QStringLiteral("MONEDA CARTERA"), QStringLiteral("Moneda_Cartera")},
        {QStringLiteral("MONEDA ORIGEN"), QStringLiteral("Moneda_Origen")},
    };
    for (const auto& [label, key] : keys)
        if (shown.trimmed() == label)
            return key;
    return returned;
}

bool pickGaapClosing(GaapClosing& closing, QString& shownType) {
    GaapClosing chosen = closing;
    if (!Frm_AyudaCierres::Leer_FechaCierreGAAP_Sin_Empresa(
            chosen.cierre, chosen.anterior, chosen.inicioAnterior, chosen.tipoConversion,
            chosen.monedaConversion, true, false, false, false, false, {}))
        return false;
    shownType = argentina::ssn::conversionLabel(chosen.tipoConversion);
    chosen.tipoConversion = conversionKey(shownType, chosen.tipoConversion);
    chosen.monedaConversion = chosen.monedaConversion.trimmed();
    closing = chosen;
    return true;
}

void rowError(const QString& folio, const QString& transaccion, const QString& mensaje, const QString& modulo,
              double item) {
    DM_Comun().Add_Log_Message(folio, transaccion, mensaje, modulo, item);
    DM_Global_Var().bError_Informe = true;
}

void printRowErrors(const QString& reportName) {
    frmErrores().YQ_Errores.copyFrom(DM_Comun().Tabla_Log);
    DM_Errorres().Imprime_Errores(reportName);
}

}  // namespace cnsf
