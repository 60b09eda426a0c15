#include "cnsf/files/CnsfRun.h"

#include <QDir>
#include <QFileInfo>

#include "caches/DM_FuncionesMemory.h"
#include "core/AnsiTextFile.h"
#include "core/FileReplacement.h"
#include "core/Progress.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/SqlName.h"
#include "core/db/TransactionGuard.h"
#include "reports/errors/TfrmErrores.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/Frm_AyudaCierres.h"
#include "session/dmBaseDatos.h"
#include "valuation/entry/Valoriza_General.h"

namespace cnsf {

QList<Position> readPositions(core::Query& q) {
    QList<Position> positions;
    const QStringList names = q.columnNames();
    while (q.next()) {
        Position p;
        for (int i = 0; i < names.size(); ++i) {
            const QString name = names[i].toUpper();
            const bool date = name.startsWith(QLatin1String("FECHA_"));
            p.columns.insert(name, date && !q.isNull(i) ? QVariant(q.asDate(i)) : q.value(i));
        }
        positions << p;
    }
    return positions;
}

QList<Position> selectGaapPart1(const GaapClosing& closing, Part1Half half) {
    const auto first = generator::closingCondition(closing, QStringLiteral("z."), QStringLiteral("1"));
    const auto second = generator::closingCondition(closing, QStringLiteral("z."), QStringLiteral("2"));
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(half(QStringLiteral("YQ_GAAP_DPART1"), first, QString()) + QStringLiteral(" UNION ") +
              half(QStringLiteral("YQ_GAAP_DAPART1"), second, QStringLiteral("2")) +
              QStringLiteral(" ORDER BY 1"));
    q.bindAll(first.params);
    q.bindAll(second.params);
    q.bind(QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario);
    q.bind(QStringLiteral(":empresa2"), DM_Variables_Menu().sEmpresa_Usuario);
    q.exec();
    return readPositions(q);
}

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

bool loadPositionSeries(const Position& p, double nominal, TDateTime fecha, PositionSeries& series,
                        QString& modulo, QString& texto) {
    const QString tipoInstrum = p.text("TIPO_INSTRUM");
    bool ok = true;
    Valoriza_General::Carga_RegDes(tipoInstrum, p.text("NEMOTECNICO"), p.text("EMISOR"),
                                   p.text("INSTRUMENTO"), p.text("SERIE"), p.text("MONEDA_INSTRUM"),
                                   p.number("TASA_EMISION"), series.descriptor, modulo, texto, ok);
    if (!ok)
        return false;
    TRegistro_Fechas fechas;
    QString metodo;
    series.vencimiento = p.date("FECHA_VENCIMIENTO");
    Valoriza_General::Carga_TabDesarr(tipoInstrum, p.text("EMISOR"), p.text("INSTRUMENTO"), p.text("SERIE"),
                                      p.text("NEMOTECNICO"), p.text("TIPO_NOMINALES"), nominal,
                                      p.number("TASA_EMISION"), p.date("FECHA_EMISION"), series.vencimiento,
                                      fecha, series.descriptor.TASA_VALOR_PAR, false, series.cupones,
                                      series.descriptor, fechas, metodo, TRegFormulaPAR(), modulo, texto, ok);
    return ok;
}

SupervisorTitle supervisorTitle(const Position& p, const TReg_descriptor& descriptor, TDateTime fecha) {
    const QString nemotecnico = p.text("NEMOTECNICO");
    SupervisorTitle t;
    if (!equivalence(QStringLiteral("CLAVEEMI"), QStringLiteral("NEMOTECNIC"), nemotecnico, fecha,
                     t.claveEmisor))
        t.claveEmisor = p.text("EMISOR");
    if (!equivalence(QStringLiteral("TIPOVALOR"), QStringLiteral("INSTRUM"), p.text("INSTRUMENTO"), fecha,
                     t.tipoValor))
        t.tipoValor = p.text("INSTRUMENTO");
    t.serie = supervisorSeries({p.text("TIPO_INSTRUM"), nemotecnico, descriptor.SERIE_BOLSA, descriptor.SERIE,
                                p.text("SERIE_UNICOS")},
                               fecha);
    return t;
}

FileRunScope::FileRunScope() : valorizacion_(DM_Global_Var().sValorizacion_Proceso) {
    DM_Global_Var().bError_Informe = false;
    DM_Comun().Tabla_Log.clear();
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("SI");
}

FileRunScope::~FileRunScope() {
    DM_Global_Var().sValorizacion_Proceso = valorizacion_;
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
    shownType = generator::conversionLabel(chosen.tipoConversion);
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

FileRunOutcome replaceFileAndTable(
    const FileRunFrame& frame,
    const std::function<bool(core::Database& db, core::AnsiTextFile& file)>& body) {
    if (QFileInfo::exists(frame.path) &&
        !core::ui().question(frame.title, QStringLiteral("El archivo : ") + frame.shownName +
                                              QStringLiteral(" ya existe.\n¿Desea Reemplazarlo?")))
        return FileRunOutcome::Declined;
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    try {
        core::FileReplacement replacement(db, frame.path);
        QString fileError;
        if (!replacement.begin(&fileError) || !replacement.file().open(&fileError)) {
            core::ui().error(frame.title, fileError);
            return FileRunOutcome::Failed;
        }
        core::TransactionGuard guard(db);  // after the replacement: it rolls back first
        core::Query clear = db.query();
        clear.exec(QStringLiteral("DELETE FROM ") + core::requireSqlTableName(frame.table, "file table"));
        if (!body(db, replacement.file()))
            return FileRunOutcome::Stopped;
        if (!replacement.commit(guard, &fileError)) {
            core::ui().error(frame.title, fileError);
            return FileRunOutcome::Failed;
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return FileRunOutcome::Failed;
    }
    return FileRunOutcome::Done;
}

bool positionProgress(core::Progress& progress, const Position& p, int done) {
    progress.setRecord(done);
    progress.setText(QStringLiteral("Procesando : ") + p.text("FOLIO_INTERNO") + QLatin1Char('-') +
                     QString::number(p.number("ITEM_OMD"), 'g', 15));
    return !progress.cancelled();
}

}  // namespace cnsf
