#include "circular1512/matching/AnnualMatchingFlows.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "circular1512/matching/MatchingTranches.h"
#include "core/AnsiTextFile.h"
#include "core/FileReplacement.h"
#include "core/FixedWidth.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/TransactionGuard.h"
#include "reports/export/ExportValueText.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Comun_Gestion.h"
#include "session/startup/RunId.h"

namespace circular1512 {

namespace {

constexpr int kPrimerAnoPonderado = 22;

// "0000000000000.0000" with the session's decimal separator; a leading '-' for negatives.
QString montoAnual(double value, QChar separador) {
    const QString digitos = core::fwNumber(std::fabs(value), 17, 4);
    const bool negativo = value < 0 && digitos != QStringLiteral("00000000000000000");
    return (negativo ? QStringLiteral("-") : QString()) + digitos.left(13) + separador + digitos.right(4);
}

// A field of the ";"-separated file, which has no quoting.
QString izquierda(const QString& text, int width) {
    return core::SeparatedValue(text, u";").leftJustified(width, QLatin1Char(' '));
}

void avanza(QProgressBar* gauge, int paso) {
    if (gauge != nullptr) {
        gauge->setValue(paso);
    }
    QCoreApplication::processEvents();
}

}  // namespace

std::array<TDateTime, kAnosFlujos> finesDeAno(TDateTime dFecha_Cierre) {
    std::array<TDateTime, kAnosFlujos> fines{};
    TDateTime fin = dFecha_Cierre;
    for (int k = 1; k < kAnosFlujos; ++k) {
        DM_Comun_Gestion().Fecha_Fin_Tramo(fin, QStringLiteral("ANO"), 1, fin);
        fines[k] = fin;
    }
    return fines;
}

int anoDeFlujo(const std::array<TDateTime, kAnosFlujos>& fines, TDateTime dFecha_Cierre, TDateTime vencimiento) {
    if (vencimiento < dFecha_Cierre) {
        return 0;
    }
    for (int k = 1; k < kAnosFlujos; ++k) {
        if (vencimiento <= fines[k]) {
            return k;
        }
    }
    return kAnosFlujos;
}

FlujosAnuales leeFlujosAnuales(const MatchingKey& k, bool bConsolida, QProgressBar* gauge) {
    QString cartera = QStringLiteral("Cartera = :Cartera");
    core::Params params{{QStringLiteral(":Cartera"), k.sCartera}};
    if (bConsolida) {
        core::Query c = dmBaseDatos().Conexion_BaseDatos.query();
        c.prepare(QStringLiteral("SELECT DISTINCT cartera FROM YQ_SYS_PARAM_EMPRESA WHERE pid = :pid"));
        c.bind(QStringLiteral(":pid"), session::RunId());
        c.exec();
        QStringList carteras;
        while (c.next()) {
            carteras << c.asString(0).trimmed();
        }
        const core::InList in = core::makeInList(QStringLiteral("car"), carteras);
        cartera = QStringLiteral("Cartera IN ") + in.sql;
        params = in.params;
    }
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    // The flows one by one: they are summed here (an ODBC driver may hand a SUM back as a whole number).
    q.prepare(QStringLiteral("SELECT Cartera, Folio_Interno, Item_Omd, Instrumento, Nemotecnico, Moneda_instrum,"
                             " Fecha_Vencimiento, VALOR_VENCIMIENTO, Factor_riesgo, Prepagable"
                             " FROM YQ_RES_PROY_VCTOS WHERE Elegible = 'E' AND Empresa = :Empresa"
                             " AND fecha_proceso = :Fecha AND ") +
              cartera);
    q.bind(QStringLiteral(":Empresa"), k.sEmpresa);
    q.bindDate(QStringLiteral(":Fecha"), k.dFecha_Cierre);
    q.bindAll(params);
    q.exec();

    struct Fila {
        int ano;
        QString cartera, folio, instrumento, nemotecnico, moneda;
        double item;
        double valor;
    };
    QList<Fila> filas;
    const auto fines = finesDeAno(k.dFecha_Cierre);
    while (q.next()) {
        const int ano = anoDeFlujo(fines, k.dFecha_Cierre, q.asDate(6));
        if (ano == 0) {
            continue;
        }
        double valor = q.asDouble(7);
        if (ano >= kPrimerAnoPonderado) {
            valor = q.asString(9).trimmed() == QStringLiteral("V") ? 0 : valor * q.asDouble(8);
        }
        filas.append({ano, q.asString(0).trimmed(), q.asString(1).trimmed(), q.asString(3).trimmed(),
                      q.asString(4).trimmed(), q.asString(5).trimmed(), q.asDouble(2), valor});
    }
    q.finish();
    if (gauge != nullptr) {
        gauge->setRange(0, static_cast<int>(filas.size()));
        gauge->setValue(0);
        gauge->show();
    }

    // Instruments take their line in the order the years bring them.
    std::sort(filas.begin(), filas.end(), [](const Fila& a, const Fila& b) {
        return std::tie(a.ano, a.instrumento, a.moneda) < std::tie(b.ano, b.instrumento, b.moneda);
    });
    FlujosAnuales r;
    std::map<std::tuple<QString, QString, double, QString, QString, QString>, FlujoAnualDetalle> detalle;
    int paso = 0;
    for (const Fila& f : filas) {
        const double monto = montoEnMoneda(f.moneda, k.sMoneda, f.valor, k.dFecha_Cierre);
        auto it = std::find_if(r.porInstrumento.begin(), r.porInstrumento.end(),
                               [&](const TFlujos& e) { return e.sInstrumento == f.instrumento; });
        if (it == r.porInstrumento.end()) {
            TFlujos nuevo;
            nuevo.sCartera = k.sCartera;
            nuevo.sInstrumento = f.instrumento;
            r.porInstrumento.append(nuevo);
            it = r.porInstrumento.end() - 1;
        }
        it->fVencimiento[f.ano] += monto;
        FlujoAnualDetalle& d = detalle[{f.cartera, f.folio, f.item, f.nemotecnico, f.instrumento, f.moneda}];
        d.cartera = f.cartera;
        d.folio = f.folio;
        d.item = f.item;
        d.instrumento = f.instrumento;
        d.nemotecnico = f.nemotecnico;
        d.moneda = f.moneda;
        d.tramo[f.ano] += monto;
        avanza(gauge, ++paso);
    }
    for (auto& [clave, d] : detalle) {
        r.detalle.append(d);
    }
    if (gauge != nullptr) {
        gauge->hide();
    }
    return r;
}

QStringList lineasPorInstrumento(const FlujosAnuales& f) {
    const QChar sep = reports::SessionDecimalSeparator();
    QStringList lineas;
    for (const TFlujos& e : f.porInstrumento) {
        QString linea = izquierda(e.sCartera, 10) + QLatin1Char(';') + izquierda(e.sInstrumento, 10);
        for (int a = 1; a <= kAnosFlujos; ++a) {
            linea += QLatin1Char(';') + montoAnual(e.fVencimiento[a], sep);
        }
        lineas << linea;
    }
    return lineas;
}

QStringList lineasDetalle(const FlujosAnuales& f) {
    const QChar sep = reports::SessionDecimalSeparator();
    QStringList lineas;
    for (const FlujoAnualDetalle& d : f.detalle) {
        QString linea = izquierda(d.cartera, 10) + QLatin1Char(';') + izquierda(d.folio, 10) + QLatin1Char(';') +
                        core::fwInteger(std::llround(d.item), 5) + QLatin1Char(';') + izquierda(d.instrumento, 10) +
                        QLatin1Char(';') + izquierda(d.nemotecnico, 30) + QLatin1Char(';') +
                        izquierda(d.moneda, 15) + QLatin1Char(';');
        for (int a = 1; a <= kAnosFlujos; ++a) {
            linea += montoAnual(d.tramo[a], sep) + QLatin1Char(';');
        }
        lineas << linea;
    }
    return lineas;
}

bool escribeFlujosAnuales(const FlujosAnuales& f, const QString& archivoInstrumento, const QString& archivoDetalle,
                          QString* error) {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    core::FileReplacement instrumentos(db, archivoInstrumento);
    core::FileReplacement detalle(db, archivoDetalle);
    if (!instrumentos.begin(error) || !detalle.begin(error) || !instrumentos.file().open(error) ||
        !detalle.file().open(error)) {
        return false;
    }
    for (const QString& l : lineasPorInstrumento(f)) {
        instrumentos.file().writeLine(l);
    }
    for (const QString& l : lineasDetalle(f)) {
        detalle.file().writeLine(l);
    }
    core::TransactionGuard guard(db);
    return core::FileReplacement::commitAll({&instrumentos, &detalle}, guard, error);
}

void generaFlujosAnuales(const AnnualFlowsInputs& in) {
    const QString filtro = QStringLiteral("Archivos de Texto (*.txt);;Todos los archivos (*.*)");
    const QString archivo1 =
        core::ui().saveFileName(QStringLiteral("Archivo Por Instrumento"), QStringLiteral("FLUJOS_CALCE.TXT"), filtro);
    if (archivo1.isEmpty()) {
        return;
    }
    const QString archivo2 = core::ui().saveFileName(QStringLiteral("Archivo Detalle"),
                                                     QStringLiteral("FLUJOS_CALCE_DETALLE.TXT"), filtro);
    if (archivo2.isEmpty()) {
        return;
    }
    if (!in.validar()) {
        return;
    }
    FlujosAnuales flujos;
    try {
        flujos = leeFlujosAnuales(in.clave(), in.bConsolida(), in.gauge);
    } catch (const core::DbError& e) {
        if (in.gauge != nullptr) {
            in.gauge->hide();
        }
        DM_Comun().ShowError(e);
        return;
    }
    QString error;
    try {
        if (!escribeFlujosAnuales(flujos, archivo1, archivo2, &error)) {
            core::ui().error(in.caption, error);
            return;
        }
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return;
    }
    core::ui().information(in.caption, QStringLiteral("Archivos de Texto Generados"));
}

}  // namespace circular1512
