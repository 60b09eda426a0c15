#include "tsa/selection/InclusionFileLoad.h"

#include <QSet>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "reports/export/TemplateFile.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Nemotecnicos.h"
#include "session/lookups/DM_Carteras.h"

namespace tsa {

using session::reg::LoadLine;
using session::reg::LoadOutcome;

namespace {
constexpr int kTransactionWidth = 10;  // YQ_SUP_TSA_INCLUYE.Transaccion
}  // namespace

InclusionFileLoad::InclusionFileLoad(const QString& kind) : rentaFija_(kind == QLatin1String("Renta Fija")) {
    T_Paradox.addField(QStringLiteral("Error"), core::FieldType::String, 60);
    T_Paradox.addField(QStringLiteral("Nemotecnico"), core::FieldType::String, 30);
    T_Paradox.addField(QStringLiteral("Emisor"), core::FieldType::String, 10);
    T_Paradox.addField(QStringLiteral("Instrumento"), core::FieldType::String, 10);
    T_Paradox.addField(QStringLiteral("Serie"), core::FieldType::String, 30);
    T_Paradox.addField(QStringLiteral("Modulo"), core::FieldType::String, 60);
    T_Paradox.addField(QStringLiteral("Modulo_Error"), core::FieldType::String, 250);
}

QString InclusionFileLoad::processCode(const QString& handedOver) {
    QString codigo = handedOver.trimmed();
    if (codigo.isEmpty())
        DM_Comun().Busca_param_proceso(QStringLiteral("PROC-TSA"), QStringLiteral("P_DEFECTO"), codigo);
    return codigo.trimmed();
}

void InclusionFileLoad::error(int line, const QString& modulo, const QString& texto) {
    const QString referencia =
        modulo + QStringLiteral(" ( Línea ") + QString::number(line) + QStringLiteral(")");
    T_Paradox.first();
    T_Paradox.insert();
    T_Paradox.setValue(QStringLiteral("Error"), texto);
    T_Paradox.setValue(QStringLiteral("Modulo"), referencia);
    T_Paradox.setValue(QStringLiteral("Modulo_Error"), referencia + QStringLiteral(" : ") + texto);
    T_Paradox.post();
}

LoadOutcome InclusionFileLoad::run(const QString& fileName, const QString& caption) {
    T_Paradox.clear();
    session::reg::LoadRun load(caption, session::reg::LoadTransaction::WholeFile);
    load.separator = reports::loadSeparator();
    load.fieldCount = rentaFija_ ? 3 : 4;
    load.cancelled = cancelled;
    load.paint = progress;
    // The file is the whole list of its kind: an empty one clears the earlier inclusions.
    load.emptyFileLoads = true;
    load.started = [this](int) { borraAnteriores(); };
    QSet<QString> cargadas;  // an operation given twice is loaded once
    const LoadOutcome outcome = load.run(fileName, [&](const LoadLine& line, core::Database& db) -> QString {
        core::Query ins = db.query();
        return rentaFija_ ? lineaRentaFija(line, ins, cargadas) : lineaRentaVariable(line, ins, cargadas);
    });
    T_Paradox.first();
    avisaResultado(outcome, caption);
    return outcome;
}

// The earlier inclusions of the kind at the date (and of the process, when the load has one).
void InclusionFileLoad::borraAnteriores() {
    const bool conProceso = !proceso.isEmpty();
    core::Query del = dmBaseDatos().Conexion_BaseDatos.query();
    del.prepare(
        QStringLiteral("DELETE FROM YQ_SUP_TSA_INCLUYE WHERE Fecha_Cierre = :f AND Empresa = :e AND ") +
        (rentaFija_ ? QStringLiteral("Folio_Interno IS NOT NULL AND Folio_Interno <> ' '")
                    : QStringLiteral("Nemotecnico IS NOT NULL AND Nemotecnico <> ' '")) +
        (conProceso ? QStringLiteral(" AND Proceso = :p") : QString()));
    del.bindDate(QStringLiteral(":f"), fechaCierre);
    del.bind(QStringLiteral(":e"), empresa);
    if (conProceso)
        del.bind(QStringLiteral(":p"), proceso);
    del.exec();
}

// A fixed-income line: transaction, folio and item of a purchase of the company; a new one is
// inserted. Returns the refused field's name, or nothing.
QString InclusionFileLoad::lineaRentaFija(const LoadLine& line, core::Query& ins, QSet<QString>& cargadas) {
    const QString transaccion = line.fields.value(0).trimmed();
    const QString folio = line.fields.value(1).trimmed();
    double item = 0;
    if (!reports::fileAmount(line.fields.value(2).trimmed(), item)) {
        error(line.number, QStringLiteral("Lectura Item omd"),
              QStringLiteral(" Datos Incorrectos en Item omd "));
        return QStringLiteral("Item");
    }
    if (!DM_ComunInversiones().Existe_Folio_Item_Compra(empresa, transaccion, folio, item)) {
        error(line.number, QStringLiteral("Lectura Folio-Item"),
              QStringLiteral(" No existe Folio :") + folio + QStringLiteral(" Fecha Cierre :") +
                  core::DateToStr(fechaCierre));
        return QStringLiteral("Folio");
    }
    const QString clave = transaccion + QChar(0) + folio + QChar(0) + QString::number(item);
    if (cargadas.contains(clave))
        return {};
    cargadas.insert(clave);
    ins.prepare(
        QStringLiteral("INSERT INTO YQ_SUP_TSA_INCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno,"
                       " Item_Omd, Incluye_en_Detalle, Proceso) VALUES (:f, :e, :t, :fo, :i, 'S', :p)"));
    ins.bind(QStringLiteral(":fo"), folio);
    ins.bind(QStringLiteral(":i"), item);
    grabaInclusion(ins, transaccion);
    return {};
}

// An equity line: transaction, ticker, portfolio and percentage.
QString InclusionFileLoad::lineaRentaVariable(const LoadLine& line, core::Query& ins,
                                              QSet<QString>& cargadas) {
    const QString transaccion = line.fields.value(0).trimmed();
    const QString nemo = line.fields.value(1).trimmed();
    const QString cartera = line.fields.value(2).trimmed();
    if (!DM_Ayuda_Nemotecnicos().Existe_Nemotecnico_RV(nemo, QStringLiteral(" "))) {
        error(line.number, QStringLiteral("Lectura Nemotecncio"),
              QStringLiteral(" No existe Nemotecncio :") + nemo + QStringLiteral(" Fecha Cierre :") +
                  core::DateToStr(fechaCierre));
        return QStringLiteral("Nemotecnico");
    }
    QString descripcion, identidad, moneda, prorrateo;
    bool existe = false;
    DM_Carteras().Leer_Cartera(empresa, cartera, descripcion, identidad, moneda, prorrateo, existe);
    if (!existe) {
        error(line.number, QStringLiteral("Lectura Cartera"),
              QStringLiteral(" No existe Cartera :") + cartera + QStringLiteral(" Fecha Cierre :") +
                  core::DateToStr(fechaCierre));
        return QStringLiteral("Cartera");
    }
    double porcentaje = 0;
    if (!reports::fileAmount(line.fields.value(3).trimmed(), porcentaje)) {
        error(line.number, QStringLiteral("Lectura Item omd"),
              QStringLiteral(" Datos Incorrectos en Porcentaje "));
        return QStringLiteral("Porcentaje");
    }
    // Nothing else checks an equity line's transaction: one cut to its column would be another.
    if (transaccion.size() > kTransactionWidth) {
        error(line.number, QStringLiteral("Lectura Transaccion"),
              QStringLiteral(" Datos Incorrectos en Transaccion "));
        return QStringLiteral("Transaccion");
    }
    const QString clave = transaccion + QChar(0) + nemo + QChar(0) + cartera;
    if (cargadas.contains(clave))
        return {};
    cargadas.insert(clave);
    ins.prepare(
        QStringLiteral("INSERT INTO YQ_SUP_TSA_INCLUYE (Fecha_Cierre, Empresa, Cartera, Transaccion,"
                       " Folio_Interno, Item_Omd, Nemotecnico, Porcentaje, Incluye_en_Detalle, Proceso)"
                       " VALUES (:f, :e, :c, :t, '', 0, :n, :po, 'S', :p)"));
    ins.bind(QStringLiteral(":c"), cartera);
    ins.bind(QStringLiteral(":n"), nemo);
    ins.bind(QStringLiteral(":po"), porcentaje);
    grabaInclusion(ins, transaccion);
    return {};
}

void InclusionFileLoad::grabaInclusion(core::Query& ins, const QString& transaccion) {
    const bool conProceso = !proceso.isEmpty();
    ins.bindDate(QStringLiteral(":f"), fechaCierre);
    ins.bind(QStringLiteral(":e"), empresa);
    ins.bind(QStringLiteral(":t"), transaccion);
    if (conProceso) {
        ins.bind(QStringLiteral(":p"), proceso);
    } else {
        ins.bindNull(QStringLiteral(":p"));
    }
    ins.exec();
}

void InclusionFileLoad::avisaResultado(LoadOutcome outcome, const QString& caption) {
    switch (outcome) {
        case LoadOutcome::Cancelled:
            core::ui().error(caption, QStringLiteral("Proceso Abortado por Usuario"));
            break;
        case LoadOutcome::Refused:
            core::ui().error(caption, QStringLiteral("Proceso Finalizado con Errores"));
            break;
        case LoadOutcome::Loaded:
            core::ui().information(caption, QStringLiteral("Proceso Finalizado"));
            break;
        case LoadOutcome::Failed:
            break;
    }
}

}  // namespace tsa
