// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1512/matching/MatchingReports.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QSet>
#include <map>
#include <tuple>

#include "circular1512/matching/MatchingTranches.h"
#include "circular1512/matching/forms/TFrm_Param_RepIndice.h"
#include "core/PacedProgress.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/InList.h"
#include "reports/errors/ErrorListReport.h"
#include "session/dialogs/Frm_SeleccionDatos.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"

namespace circular1512 {

namespace {

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

const QString kCaption = QStringLiteral("Indices de Calce");

struct Flujo {
    int tramo = 0;
    QString folio;
    double item = 0;
    QString instrumento, emisor, serie, nemotecnico, moneda, elegible;
    TDateTime emision = 0, vencimiento = 0;
    double nominales = 0, tasaCompra = 0, valorVencimiento = 0, valorCalce = 0;
};

struct Filtro {
    QString sql;
    core::Params params;
};

// Closing date, company and portfolio (the run's portfolios when consolidated) on alias a.
Filtro filtroComun(const MatchingReportInputs& in) {
    Filtro f;
    f.sql = QStringLiteral(" a.fecha_proceso = :Fecha AND a.empresa = :Empresa AND ");
    f.params = {{QStringLiteral(":Fecha"), QVariant::fromValue(in.clave.dFecha_Cierre)},
                {QStringLiteral(":Empresa"), in.clave.sEmpresa}};
    if (in.bConsolida) {
        f.sql += QStringLiteral("a.cartera IN (SELECT p.cartera FROM YQ_SYS_PARAM_EMPRESA p WHERE p.pid = :pid)");
        f.params.append({QStringLiteral(":pid"), session::RunId()});
    } else {
        f.sql += QStringLiteral("a.cartera = :Cartera");
        f.params.append({QStringLiteral(":Cartera"), in.sCarteraTexto});
    }
    return f;
}

void bindFiltro(core::Query& q, const Filtro& f) {
    for (const auto& [nombre, valor] : f.params) {
        if (nombre == QStringLiteral(":Fecha")) {
            q.bindDate(nombre, valor.toDouble());
        } else {
            q.bind(nombre, valor);
        }
    }
}

bool hayProyeccion(const MatchingKey& k) {
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM YQ_RES_PROY_VCTOS WHERE fecha_proceso = :Fecha AND empresa = :Empresa"));
    q.bindDate(QStringLiteral(":Fecha"), k.dFecha_Cierre);
    q.bind(QStringLiteral(":Empresa"), k.sEmpresa);
    q.exec();
    return q.next() && q.asInt(0) > 0;
}

int tramoDe(const TramosCalce& t, TDateTime vencimiento) {
    for (const TramoCalce& tr : t.tramos) {
        if (vencimiento >= tr.desde && (tr.hasta == 0 || vencimiento <= tr.hasta)) {
            return tr.numero;
        }
    }
    return 0;
}

// The bar counts the flows at the pace a user can follow, and lets the window's events through then.
class Barra {
  public:
    Barra(QProgressBar* barra, int total)
        : barra_(barra), total_(total), pinta_(core::pacedRecords([barra](int hechos, int) {
              if (barra != nullptr) {
                  barra->setValue(hechos);
              }
              QCoreApplication::processEvents();
          })) {
        if (barra_ != nullptr) {
            barra_->setRange(0, total);
            barra_->setValue(0);
            barra_->show();
        }
    }
    ~Barra() {
        if (barra_ != nullptr) {
            barra_->hide();
        }
    }
    void paso() { pinta_(++hechos_, total_); }

  private:
    QProgressBar* barra_;
    int total_;
    int hechos_ = 0;
    std::function<void(int, int)> pinta_;
};

// The flows of the date in the tranches, with their operation line (series, issue date) when
// 'conOperacion'. Flows before the closing date belong to no tranche and are left out.
QList<Flujo> leeFlujos(const MatchingReportInputs& in, const TramosCalce& tramos, bool conOperacion) {
    const Filtro f = filtroComun(in);
    QString sql = QStringLiteral(
        "SELECT a.Folio_Interno, a.Item_Omd, a.Instrumento, a.Emisor, a.Nemotecnico, a.Moneda_instrum, a.Nominales,"
        " a.Fecha_Vencimiento, a.Valor_Vencimiento, a.Valor_Calce, a.Elegible, a.Tasa_Compra");
    sql += conOperacion ? QStringLiteral(", b.Serie, b.Fecha_Emision FROM YQ_RES_PROY_VCTOS a"
                                         " INNER JOIN YQ_TRA_OMD_DET_RF b ON b.empresa = a.empresa"
                                         " AND b.folio_interno = a.folio_interno AND b.item_omd = a.item_omd"
                                         " AND b.transaccion = a.transaccion WHERE")
                        : QStringLiteral(", '' AS Serie, NULL AS Fecha_Emision FROM YQ_RES_PROY_VCTOS a WHERE");
    sql += f.sql + QStringLiteral(" ORDER BY a.Folio_Interno, a.Item_Omd, a.Instrumento, a.Moneda_instrum,"
                                  " a.Fecha_Vencimiento");
    core::Query q = db().query();
    q.prepare(sql);
    bindFiltro(q, f);
    q.exec();
    QList<Flujo> flujos;
    while (q.next()) {
        Flujo x;
        x.vencimiento = q.asDate(7);
        x.tramo = tramoDe(tramos, x.vencimiento);
        if (x.tramo == 0) {
            continue;
        }
        x.folio = q.asString(0).trimmed();
        x.item = q.asDouble(1);
        x.instrumento = q.asString(2).trimmed();
        x.emisor = q.asString(3).trimmed();
        x.nemotecnico = q.asString(4).trimmed();
        x.moneda = q.asString(5).trimmed();
        x.nominales = q.asDouble(6);
        x.valorVencimiento = q.asDouble(8);
        x.valorCalce = q.asDouble(9);
        x.elegible = q.asString(10).trimmed();
        x.tasaCompra = q.asDouble(11);
        x.serie = q.asString(12).trimmed();
        x.emision = q.isNull(13) ? 0 : q.asDate(13);
        flujos << x;
    }
    return flujos;
}

// A value in the window's currency; a failed conversion is told and counts 0.
double convierte(const MatchingReportInputs& in, const QString& moneda, double valor) {
    QString titulo;
    QString mensaje;
    const double r = montoEnMoneda(moneda, in.clave.sMoneda, valor, in.clave.dFecha_Cierre, &titulo, &mensaje);
    if (!mensaje.isEmpty() || !titulo.isEmpty()) {
        core::ui().error(titulo, mensaje);
    }
    return r;
}

void agregaTramos(core::MemTable& t) {
    for (int k = 1; k <= kTramosCalce; ++k) {
        t.addField(QStringLiteral("Tramo_%1").arg(k), core::FieldType::Float);
    }
}

core::MemTable tablaDetalle() {
    core::MemTable t(QStringLiteral("T_TmpDetalle"));
    t.addField(QStringLiteral("Elegible"), core::FieldType::String, 1);
    t.addField(QStringLiteral("Grupo_Elegible"), core::FieldType::String, 30);  // the group's heading
    t.addField(QStringLiteral("Folio_Interno"), core::FieldType::Float);
    t.addField(QStringLiteral("Item_OMD"), core::FieldType::Float);
    t.addField(QStringLiteral("Instrumento"), core::FieldType::String, 10);
    t.addField(QStringLiteral("Nemotecnico"), core::FieldType::String, 30);
    t.addField(QStringLiteral("Emisor"), core::FieldType::String, 10);
    t.addField(QStringLiteral("Serie"), core::FieldType::String, 15);
    t.addField(QStringLiteral("Fecha_Emision"), core::FieldType::Date);
    t.addField(QStringLiteral("Fecha_Vencimiento"), core::FieldType::Date);
    t.addField(QStringLiteral("Nominales"), core::FieldType::Float);
    t.addField(QStringLiteral("Tasa_Compra"), core::FieldType::Float);
    agregaTramos(t);
    return t;
}

// The row becomes the current one, in edit; rows are in insertion order until the table is sorted.
void editaFila(core::MemTable& t, int row) {
    t.setRecNo(row + 1);
    t.edit();
}

void sumaA(core::MemTable& t, int row, const QString& campo, double valor) {
    editaFila(t, row);
    t.setValue(campo, t.asFloat(campo) + valor);
    t.post();
}

QString titulo(const MatchingReportInputs& in) {
    return QStringLiteral("INDICES DE CALCE CARTERA ") + in.sCarteraTexto + QStringLiteral(" AL ") + in.sFechaTexto;
}

void columnasTramos(reports::Report& r, int desde = 1, int hasta = kTramosCalce) {
    for (int k = desde; k <= hasta; ++k) {
        r.addColumn(QStringLiteral("Tramo_%1").arg(k), QStringLiteral("TRAMO %1").arg(k), 9,
                    reports::ColumnFormat::Number, 2)
            .setTotal();
    }
}

void apaisado(reports::Report& r) {
    r.pageLayout.setPageSize(QPageSize(QPageSize::Letter));
    r.pageLayout.setOrientation(QPageLayout::Landscape);
    r.orientationFixed = true;
}

// ---- Item 0 -----------------------------------------------------------------------------------

reports::Report informeTotal(const MatchingReportInputs& in) {
    core::MemTable t(QStringLiteral("Qry_Mantenedor"));
    t.addField(QStringLiteral("Codigo_tramo"), core::FieldType::String, 10);
    for (const char* c : {"Pasivos", "Pasivos_Fin", "Activos", "Cak", "Cpk"}) {
        t.addField(QString::fromLatin1(c), core::FieldType::Float);
    }
    for (const MatchingRow& f : filasDeCalce(in.clave)) {
        t.append();
        t.setValue(QStringLiteral("Codigo_tramo"), f.tramo);
        t.setValue(QStringLiteral("Pasivos"), f.pasivos);
        t.setValue(QStringLiteral("Pasivos_Fin"), f.pasivosFin);
        t.setValue(QStringLiteral("Activos"), f.activos);
        t.setValue(QStringLiteral("Cak"), f.cak);
        t.setValue(QStringLiteral("Cpk"), f.cpk);
        t.post();
    }
    reports::Report r(QStringLiteral("Informe Indices de Calce"));
    r.title = titulo(in);
    r.pageLayout.setPageSize(QPageSize(QPageSize::Letter));
    r.pageLayout.setOrientation(QPageLayout::Portrait);
    r.addColumn(QStringLiteral("Codigo_tramo"), QStringLiteral("TRAMO"), 10);
    r.addColumn(QStringLiteral("Pasivos"), QStringLiteral("PASIVOS\nRV-85"), 14, reports::ColumnFormat::Number, 2)
        .setTotal();
    r.addColumn(QStringLiteral("Pasivos_Fin"), QStringLiteral("PASIVOS\nFINANCIEROS"), 14,
                reports::ColumnFormat::Number, 2)
        .setTotal();
    r.addColumn(QStringLiteral("Activos"), QStringLiteral("ACTIVOS"), 14, reports::ColumnFormat::Number, 2).setTotal();
    r.addColumn(QStringLiteral("Cak"), QStringLiteral("CaK"), 8, reports::ColumnFormat::Number, 2);
    r.addColumn(QStringLiteral("Cpk"), QStringLiteral("CpK"), 8, reports::ColumnFormat::Number, 2);
    r.setRows(t);
    return r;
}

// ---- Item 1 -----------------------------------------------------------------------------------

reports::Report informeResumen(const MatchingReportInputs& in, const TramosCalce& tramos) {
    QList<Flujo> flujos = leeFlujos(in, tramos, false);
    core::MemTable t(QStringLiteral("T_TmpResumen"));
    t.addField(QStringLiteral("Instrumento"), core::FieldType::String, 10);
    t.addField(QStringLiteral("Moneda_Instrum"), core::FieldType::String, 15);
    t.addField(QStringLiteral("Nominales"), core::FieldType::Float);
    agregaTramos(t);

    struct Suma {
        double nominales = 0;
        std::array<double, kTramosCalce + 1> tramo{};
        QSet<QString> tenencias;
    };
    std::map<std::pair<QString, QString>, Suma> sumas;
    Barra barra(in.barra, static_cast<int>(flujos.size()));
    for (const Flujo& f : flujos) {
        barra.paso();
        if (f.elegible != QStringLiteral("E") || (in.bInstrumento && f.instrumento != in.sInstrumento)) {
            continue;
        }
        Suma& s = sumas[{f.instrumento, f.moneda}];
        const QString tenencia = f.folio + QLatin1Char('/') + QString::number(f.item);
        if (!s.tenencias.contains(tenencia)) {
            s.tenencias.insert(tenencia);
            s.nominales += f.nominales;
        }
        const double valor = f.tramo > kTramosCalce - 2 ? f.valorCalce : f.valorVencimiento;
        s.tramo[f.tramo] += convierte(in, f.moneda, valor);
    }
    for (const auto& [clave, s] : sumas) {
        t.append();
        t.setValue(QStringLiteral("Instrumento"), clave.first);
        t.setValue(QStringLiteral("Moneda_Instrum"), clave.second);
        t.setValue(QStringLiteral("Nominales"), s.nominales);
        for (int k = 1; k <= kTramosCalce; ++k) {
            t.setValue(QStringLiteral("Tramo_%1").arg(k), s.tramo[k]);
        }
        t.post();
    }
    reports::Report r(QStringLiteral("Informe Indices de Calce"));
    r.title = titulo(in);
    apaisado(r);
    r.addColumn(QStringLiteral("Instrumento"), QStringLiteral("INSTRUMENTO"), 9);
    r.addColumn(QStringLiteral("Moneda_Instrum"), QStringLiteral("MONEDA"), 6);
    r.addColumn(QStringLiteral("Nominales"), QStringLiteral("NOMINALES"), 10, reports::ColumnFormat::Number, 2);
    columnasTramos(r);
    r.totalLabel = QStringLiteral("TOTALES");
    r.setRows(t);
    return r;
}

// ---- Items 2 and 3 ------------------------------------------------------------------------------

std::optional<OpcionesInforme> pideOpciones(const MatchingReportInputs& in) {
    return in.pideOpciones ? in.pideOpciones() : Parametros_IndiceCalce();
}

QStringList valoresDelPid(const QString& parametro) {
    return session::storedProcessValues(session::runProcessKey(), parametro);
}

reports::Report informeDetalle(const MatchingReportInputs& in, const TramosCalce& tramos, bool noElegibles,
                               const OpcionesInforme& o) {
    const QList<Flujo> flujos = leeFlujos(in, tramos, true);
    const QStringList instrumentos = o.bInstrumentos ? valoresDelPid(QStringLiteral("INDCAL_INS")) : QStringList();
    const QStringList tramosElegidos = o.bTramos ? valoresDelPid(QStringLiteral("INDCAL_TRA")) : QStringList();

    // Per holding: the eligibility values of all its flows at the date.
    std::map<std::pair<QString, double>, QSet<QString>> elegibilidad;
    for (const Flujo& f : flujos) {
        elegibilidad[{f.folio, f.item}].insert(f.elegible);
    }

    core::MemTable t = tablaDetalle();
    std::map<std::pair<QString, double>, int> filaDe;
    Barra barra(in.barra, static_cast<int>(flujos.size()));
    for (const Flujo& f : flujos) {
        barra.paso();
        if (o.bTramos && !tramosElegidos.contains(codigoTramo(f.tramo))) {
            continue;
        }
        if (o.bInstrumentos && !instrumentos.contains(f.instrumento)) {
            continue;
        }
        if (!o.sFolio.trimmed().isEmpty() && f.folio != o.sFolio.trimmed()) {
            continue;
        }
        const bool elegible = f.elegible == QStringLiteral("E");
        const bool calce = f.tramo > kTramosCalce - 2;
        double valor = 0;
        if (!noElegibles) {
            if (!elegible) {
                continue;
            }
            valor = calce ? f.valorCalce : f.valorVencimiento;
        } else if (!elegible) {
            valor = calce ? f.valorCalce : f.valorVencimiento;
        } else if (calce && f.valorVencimiento - f.valorCalce != 0) {
            valor = f.valorVencimiento - f.valorCalce;  // the part of an eligible flow left out of matching
        } else {
            continue;
        }
        const std::pair<QString, double> tenencia{f.folio, f.item};
        auto it = filaDe.find(tenencia);
        if (it == filaDe.end()) {
            t.append();
            if (noElegibles) {
                const bool total = elegibilidad[tenencia].size() < 2;
                t.setValue(QStringLiteral("Elegible"), total ? QStringLiteral("T") : QStringLiteral("P"));
                t.setValue(QStringLiteral("Grupo_Elegible"), total ? QStringLiteral("NO ELEGIBLES TOTALMENTE")
                                                                   : QStringLiteral("NO ELEGIBLES PARCIALMENTE"));
            } else {
                t.setValue(QStringLiteral("Elegible"), QString());
            }
            t.setValue(QStringLiteral("Folio_Interno"), f.folio.toDouble());
            t.setValue(QStringLiteral("Item_OMD"), f.item);
            t.setValue(QStringLiteral("Instrumento"), f.instrumento);
            t.setValue(QStringLiteral("Nemotecnico"), f.nemotecnico);
            t.setValue(QStringLiteral("Emisor"), f.emisor);
            t.setValue(QStringLiteral("Serie"), f.serie);
            t.field(QStringLiteral("Fecha_Emision")).setAsDate(f.emision);
            t.field(QStringLiteral("Fecha_Vencimiento")).setAsDate(f.vencimiento);
            t.setValue(QStringLiteral("Nominales"), f.nominales);
            t.setValue(QStringLiteral("Tasa_Compra"), f.tasaCompra);
            for (int k = 1; k <= kTramosCalce; ++k) {
                t.setValue(QStringLiteral("Tramo_%1").arg(k), 0.0);
            }
            t.post();
            it = filaDe.emplace(tenencia, t.rowCount() - 1).first;
        }
        sumaA(t, it->second, QStringLiteral("Tramo_%1").arg(f.tramo), convierte(in, f.moneda, valor));
    }
    if (!noElegibles) {
        // The ticker's own maturity, where the register has it.
        core::Query nem = db().query();
        nem.prepare(QStringLiteral("SELECT fecha_vencimiento FROM YQ_FIN_NEM_RFIJA WHERE codigo_nemotecnico = :Nem"));
        for (const auto& [tenencia, row] : filaDe) {
            nem.bind(QStringLiteral(":Nem"), t.at(row, QStringLiteral("Nemotecnico")).asString());
            nem.exec();
            if (nem.next() && !nem.isNull(0)) {
                const TDateTime fecha = nem.asDate(0);
                nem.finish();
                editaFila(t, row);
                t.field(QStringLiteral("Fecha_Vencimiento")).setAsDate(fecha);
                t.post();
            } else {
                nem.finish();
            }
        }
    }
    if (noElegibles) {
        t.sort(in.ordenPorFecha ? QStringList{QStringLiteral("Elegible"), QStringLiteral("Fecha_Vencimiento")}
                                : QStringList{QStringLiteral("Elegible"), QStringLiteral("Folio_Interno"),
                                              QStringLiteral("Item_OMD")});
    } else {
        t.sort({QStringLiteral("Folio_Interno"), QStringLiteral("Item_OMD")});
    }

    reports::Report r(noElegibles ? QStringLiteral("Informe Indices de Calce (NO ELEGIBLES)")
                                  : QStringLiteral("Informe Indices de Calce"));
    r.title = noElegibles ? QStringLiteral("INDICES DE CALCE (NO ELEGIBLES) CARTERA ") + in.sCarteraTexto +
                                QStringLiteral(" AL ") + in.sFechaTexto
                          : titulo(in);
    apaisado(r);
    r.addColumn(QStringLiteral("Folio_Interno"), QStringLiteral("FOLIO"), 6, reports::ColumnFormat::Number, 0);
    r.addColumn(QStringLiteral("Instrumento"), QStringLiteral("INSTRUMENTO"), 8);
    r.addColumn(QStringLiteral("Emisor"), QStringLiteral("EMISOR"), 8);
    r.addColumn(QStringLiteral("Serie"), QStringLiteral("SERIE"), 8);
    r.addColumn(QStringLiteral("Fecha_Emision"), QStringLiteral("FECHA\nEMISION"), 8, reports::ColumnFormat::Date);
    r.addColumn(QStringLiteral("Fecha_Vencimiento"), QStringLiteral("FECHA\nVENCIMIENTO"), 8,
                reports::ColumnFormat::Date);
    r.addColumn(QStringLiteral("Tasa_Compra"), QStringLiteral("TASA\nCPA."), 5, reports::ColumnFormat::Number, 2);
    r.addColumn(QStringLiteral("Nominales"), QStringLiteral("NOMINALES"), 9, reports::ColumnFormat::Number, 2);
    columnasTramos(r);
    if (noElegibles) {
        r.addGroup(QStringLiteral("Grupo_Elegible"), QStringLiteral("%1"), QString());
    }
    r.totalLabel = QStringLiteral("TOTALES");
    r.setRows(t);
    return r;
}

// ---- Item 4 -----------------------------------------------------------------------------------

std::optional<reports::Report> informeTramos9y10(const MatchingReportInputs& in, const TramosCalce& tramos) {
    const Filtro f = filtroComun(in);
    core::Query q = db().query();
    q.prepare(QStringLiteral(
                  "SELECT a.Folio_Interno, a.Item_omd, a.Instrumento, a.Nemotecnico, a.Moneda_Instrum, a.Nominales,"
                  " a.Fecha_Vencimiento, a.Valor_Calce, b.valor_pte_mc_cpa FROM YQ_RES_PROY_VCTOS a"
                  " INNER JOIN YQ_SUP_1318_B1 b ON b.fecha_proceso = a.fecha_proceso"
                  " AND b.folio_interno = a.folio_interno AND b.item_omd = a.item_omd"
                  " AND b.transaccion = a.transaccion AND b.empresa = a.empresa"
                  " WHERE a.Elegible = 'E' AND a.Fecha_Vencimiento >= :Desde9 AND") +
              f.sql + QStringLiteral(" ORDER BY a.Folio_interno, a.Item_Omd"));
    bindFiltro(q, f);
    q.bindDate(QStringLiteral(":Desde9"), tramos.tramos[kTramosCalce - 2].desde);
    q.exec();

    struct Suma {
        double nominales = 0, contable = 0, tramo9 = 0, tramo10 = 0;
    };
    std::map<std::pair<QString, QString>, Suma> sumas;
    QSet<QString> tenencias;
    while (q.next()) {
        const int tramo = tramoDe(tramos, q.asDate(6));
        if (tramo < kTramosCalce - 1) {
            continue;
        }
        const QString moneda = q.asString(4).trimmed();
        Suma& s = sumas[{q.asString(2).trimmed(), q.asString(3).trimmed()}];
        // A holding's nominal and book value count once, however many flows it has in the two tranches.
        const QString tenencia = q.asString(0).trimmed() + QLatin1Char('/') + QString::number(q.asDouble(1));
        if (!tenencias.contains(tenencia)) {
            tenencias.insert(tenencia);
            s.nominales += q.asDouble(5);
            s.contable += convierte(in, moneda, q.asDouble(8));
        }
        (tramo == kTramosCalce ? s.tramo10 : s.tramo9) += convierte(in, moneda, q.asDouble(7));
    }
    if (sumas.empty()) {
        return std::nullopt;
    }
    core::MemTable t(QStringLiteral("Qry_prdx_8y9"));
    t.addField(QStringLiteral("Instrumento"), core::FieldType::String, 10);
    t.addField(QStringLiteral("Nemotecnico"), core::FieldType::String, 30);
    for (const char* c : {"Nominales", "Valor_Contable", "Tramo_9", "Tramo_10"}) {
        t.addField(QString::fromLatin1(c), core::FieldType::Float);
    }
    for (const auto& [clave, s] : sumas) {
        t.append();
        t.setValue(QStringLiteral("Instrumento"), clave.first);
        t.setValue(QStringLiteral("Nemotecnico"), clave.second);
        t.setValue(QStringLiteral("Nominales"), s.nominales);
        t.setValue(QStringLiteral("Valor_Contable"), s.contable);
        t.setValue(QStringLiteral("Tramo_9"), s.tramo9);
        t.setValue(QStringLiteral("Tramo_10"), s.tramo10);
        t.post();
    }
    reports::Report r(QStringLiteral("INVERSIONES EN TRAMOS 9 y 10 de CALCE"));
    r.title = QStringLiteral("INVERSIONES EN TRAMOS 9 y 10 de CALCE ") + in.sFechaTexto;
    apaisado(r);
    r.addColumn(QStringLiteral("Instrumento"), QStringLiteral("INSTRUMENTO"), 10);
    r.addColumn(QStringLiteral("Nemotecnico"), QStringLiteral("NEMOTECNICO"), 16);
    r.addColumn(QStringLiteral("Nominales"), QStringLiteral("NOMINALES"), 12, reports::ColumnFormat::Number, 2)
        .setTotal();
    r.addColumn(QStringLiteral("Valor_Contable"), QStringLiteral("VALOR CONTABLE"), 12, reports::ColumnFormat::Number, 2)
        .setTotal();
    columnasTramos(r, 9, 10);
    r.totalLabel = QStringLiteral("TOTALES");
    r.setRows(t);
    return r;
}

}  // namespace

std::optional<reports::Report> informeCalce(int item, const MatchingReportInputs& in) {
    if (item == TotalPasivosActivos) {
        return informeTotal(in);
    }
    if (!hayProyeccion(in.clave)) {
        core::ui().information(kCaption, kNoExisteProyeccion);
        return std::nullopt;
    }
    const TramosCalce tramos = tramosDeCalce(in.clave.sCod_Tramifica, in.clave.dFecha_Cierre);
    if (!tramos.valido) {
        core::ui().error(kCaption, mensajeTramosInvalidos(in.clave.sCod_Tramifica, tramos.nroTramos));
        return std::nullopt;
    }
    switch (item) {
        case ResumenPorInstrumento:
            return informeResumen(in, tramos);
        case DetalleCalce:
        case NoElegibles: {
            const std::optional<OpcionesInforme> o = pideOpciones(in);
            if (!o) {
                return std::nullopt;
            }
            return informeDetalle(in, tramos, item == NoElegibles, *o);
        }
        case InversionesTramos9y10:
            return informeTramos9y10(in, tramos);
        default:
            return std::nullopt;
    }
}

bool muestraInformeCalce(int item, const MatchingReportInputs& in) {
    std::optional<reports::Report> r = informeCalce(item, in);
    if (!r) {
        return item == TotalPasivosActivos || hayProyeccion(in.clave);
    }
    r->printDialog = true;
    const core::MemTable filas = r->rows();
    reports::previewErrorReport(*r, &filas);
    return true;
}

}  // namespace circular1512
