// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b5/B5WriteStep.h"

#include <cmath>
#include <memory>

#include "circular1835/b5/B5Layout.h"
#include "circular1835/b5/B5ReadStep.h"
#include "circular1835/b5/B5WorkRows.h"
#include "core/Strings.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace circular1835::b5 {

namespace {

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

QString limpio(const QString& text) {
    return DM_Comun().ValidaCaracteresCirculares(text);
}

// "S" and "N" are written as the words.
QString siNo(const QString& value) {
    if (value == QLatin1String("S"))
        return QStringLiteral("SI");
    if (value == QLatin1String("N"))
        return QStringLiteral("NO");
    return value;
}

bool isOneOf(const QString& value, std::initializer_list<const char*> codes) {
    for (const char* code : codes)
        if (value == QLatin1String(code))
            return true;
    return false;
}

// The columns the debt and share records keep alike (keepValuation).
const QStringList kValuationColumns{QStringLiteral("TSA"),
                                    QStringLiteral("METOD_CLASIF_VALORIZ_EEFF"),
                                    QStringLiteral("MODELO_VALORACION"),
                                    QStringLiteral("MODELO_PROPIO_DETERIORO"),
                                    QStringLiteral("CRITERIO_VALORIZACION"),
                                    QStringLiteral("COBERTURA"),
                                    QStringLiteral("CUSTODIADO"),
                                    QStringLiteral("NOMBRE_CUSTODIO"),
                                    QStringLiteral("CLASIF_RIESGO_PAIS"),
                                    QStringLiteral("REGULADOR")};

// The fund, portfolio and relation columns the debt and share records keep alike (keepFund).
const QStringList kFundColumns{QStringLiteral("nombre_del_fondo"), QStringLiteral("nombre_cartera"),
                               QStringLiteral("relacionado"), QStringLiteral("clasificacion_inversion")};

const QStringList kDebtColumns =
    QStringList{QStringLiteral("tipo"),
                QStringLiteral("folio_operacion"),
                QStringLiteral("item_operacion"),
                QStringLiteral("tipo_de_instrumento"),
                QStringLiteral("valor_nominal"),
                QStringLiteral("pais"),
                QStringLiteral("estado_garante"),
                QStringLiteral("nombre_del_emisor"),
                QStringLiteral("codigo_individualizacion"),
                QStringLiteral("moneda"),
                QStringLiteral("fecha_emision"),
                QStringLiteral("fecha_compra"),
                QStringLiteral("fecha_vencimiento"),
                QStringLiteral("tipo_nominales"),
                QStringLiteral("tratamiento"),
                QStringLiteral("tasa_emision"),
                QStringLiteral("tasa_de_interes"),
                QStringLiteral("tasa_base"),
                QStringLiteral("valor_compra"),
                QStringLiteral("tir_de_compra"),
                QStringLiteral("valor_presente"),
                QStringLiteral("tir_mercado"),
                QStringLiteral("valor_de_mercado"),
                QStringLiteral("provision"),
                QStringLiteral("valor_final"),
                QStringLiteral("prohibicion"),
                QStringLiteral("categoria_de_riesgo"),
                QStringLiteral("activo_en_margen"),
                QStringLiteral("activo_comprado"),
                QStringLiteral("activo_respalda")} +
    kFundColumns + QStringList{QStringLiteral("PAIS_MATRIZ"),       QStringLiteral("PLAZO_AL_VCTO"),
                               QStringLiteral("DURACION"),          QStringLiteral("TIPO_AMORTIZACION"),
                               QStringLiteral("INCREMENTO_RIESGO"), QStringLiteral("EFECTO_PATRIMONIO")} +
    kValuationColumns;

const QStringList kSharesColumns = QStringList{QStringLiteral("tipo"),
                                               QStringLiteral("tipo_de_instrumento"),
                                               QStringLiteral("pais"),
                                               QStringLiteral("bolsa"),
                                               QStringLiteral("rut_administradora"),
                                               QStringLiteral("verificador"),
                                               QStringLiteral("run"),
                                               QStringLiteral("verificador_run"),
                                               QStringLiteral("nombre_emisor"),
                                               QStringLiteral("codigo_individualizacion"),
                                               QStringLiteral("serie"),
                                               QStringLiteral("moneda"),
                                               QStringLiteral("unidades"),
                                               QStringLiteral("requisito_presencia"),
                                               QStringLiteral("valor_busratil_unitario"),
                                               QStringLiteral("valor_libro"),
                                               QStringLiteral("valor_busratil"),
                                               QStringLiteral("costo_historico"),
                                               QStringLiteral("valor_cuota"),
                                               QStringLiteral("valor_mercado"),
                                               QStringLiteral("valor_final"),
                                               QStringLiteral("prohibicion"),
                                               QStringLiteral("clasificacion_de_riesgo"),
                                               QStringLiteral("activo_en_margen"),
                                               QStringLiteral("unidades_en_margen"),
                                               QStringLiteral("activo_comprado"),
                                               QStringLiteral("activo_respalda")} +
                                   kFundColumns +
                                   QStringList{QStringLiteral("FILIAL_COLIGADA"),
                                               QStringLiteral("TIPO_FONDO"),
                                               QStringLiteral("PAIS_MATRIZ"),
                                               QStringLiteral("RUT_FONDO_P"),
                                               QStringLiteral("DV_RUT_FONDO_P"),
                                               QStringLiteral("NOMBRE_FONDO_P"),
                                               QStringLiteral("SEGMENTO_FONDO"),
                                               QStringLiteral("TIPO_INMOBILIARIO"),
                                               QStringLiteral("SUBYACENTE"),
                                               QStringLiteral("CUOTAS_SUSCRITAS"),
                                               QStringLiteral("PORCENTAJE_PARTICIPACION"),
                                               QStringLiteral("EFECTO_PATRIMONIO"),
                                               QStringLiteral("SIMULTANEA")} +
                                   kValuationColumns;

const QStringList kRealEstateColumns{QStringLiteral("tipo"),
                                     QStringLiteral("tipo_de_instrumento"),
                                     QStringLiteral("pais"),
                                     QStringLiteral("descripcion_del_inmueble"),
                                     QStringLiteral("tipo_inmueble"),
                                     QStringLiteral("destino"),
                                     QStringLiteral("uso"),
                                     QStringLiteral("porcentaje_uso_propio"),
                                     QStringLiteral("ubicacion"),
                                     QStringLiteral("fecha_compra"),
                                     QStringLiteral("moneda"),
                                     QStringLiteral("costo_historico"),
                                     QStringLiteral("depreciacion_acumulada"),
                                     QStringLiteral("valor_contable"),
                                     QStringLiteral("valor_tasacion"),
                                     QStringLiteral("fecha_de_tasacion"),
                                     QStringLiteral("provision"),
                                     QStringLiteral("valor_final"),
                                     QStringLiteral("activo_respalda"),
                                     QStringLiteral("nombre_del_fondo"),
                                     QStringLiteral("nombre_cartera"),
                                     QStringLiteral("TSA"),
                                     QStringLiteral("SALDO_PLAZO_ARRIENDO"),
                                     QStringLiteral("MONTO_ARRIENDO"),
                                     QStringLiteral("CLASIF_RIESGO_PAIS"),
                                     QStringLiteral("REGULADOR"),
                                     QStringLiteral("TOTAL_M2_TERRENO"),
                                     QStringLiteral("TOTAL_M2_CONSTRUCCION"),
                                     QStringLiteral("VALOR_TASACION_TERRENO_M2"),
                                     QStringLiteral("VALOR_TASACION_CONSTRU_M2")};

const QStringList kSubsidiaryColumns{QStringLiteral("tipo"),
                                     QStringLiteral("tipo_instrumento"),
                                     QStringLiteral("pais"),
                                     QStringLiteral("nombre_filial"),
                                     QStringLiteral("fecha_compra"),
                                     QStringLiteral("participacion_porcentual"),
                                     QStringLiteral("fecha_estados_financieros"),
                                     QStringLiteral("valor_mercado"),
                                     QStringLiteral("mayor_o_menor_valor"),
                                     QStringLiteral("valor_final"),
                                     QStringLiteral("TSA"),
                                     QStringLiteral("PATRIMONIO_FILIAL"),
                                     QStringLiteral("RESULTADO_FILIAL"),
                                     QStringLiteral("CLASIF_RIESGO_PAIS"),
                                     QStringLiteral("REGULADOR")};

// The first characters of a work row's text, as an as-written column keeps them.
template <class Text>
QString primeros(const Text& text, int n) {
    return text.str().left(n);
}

// The fund, portfolio and relation columns of a debt or share row as the record writes them.
template <class Row>
void keepFund(core::RecordValues& kept, const Row& r) {
    kept.insert(QStringLiteral("nombre_del_fondo"), primeros(r.DESCRIPCION_FONDO, 30));
    kept.insert(QStringLiteral("nombre_cartera"), primeros(r.NOMBRE_CARTERA, 30));
    kept.insert(QStringLiteral("relacionado"), primeros(r.RELACIONADO, 2));
    kept.insert(QStringLiteral("clasificacion_inversion"), primeros(r.CLASIFICACION_INVERSION, 1));
}

// The valuation columns of a debt or share row as the record writes them; modeloPropio is the
// impairment model's word.
template <class Row>
void keepValuation(core::RecordValues& kept, const Row& r, const QString& modeloPropio) {
    kept.insert(QStringLiteral("TSA"), primeros(r.TSA, 2));
    kept.insert(QStringLiteral("METOD_CLASIF_VALORIZ_EEFF"), r.METOD_CLASIF_VALORIZ_EEFF.str());
    kept.insert(QStringLiteral("MODELO_VALORACION"), r.MODELO_VALORACION.str());
    kept.insert(QStringLiteral("MODELO_PROPIO_DETERIORO"), modeloPropio);
    kept.insert(QStringLiteral("CRITERIO_VALORIZACION"), r.CRITERIO_VALORIZACION.str());
    kept.insert(QStringLiteral("COBERTURA"), r.COBERTURA.str());
    kept.insert(QStringLiteral("CUSTODIADO"), r.CUSTODIADO.str());
    kept.insert(QStringLiteral("NOMBRE_CUSTODIO"), r.NOMBRE_CUSTODIO.str());
    kept.insert(QStringLiteral("CLASIF_RIESGO_PAIS"), r.CLASIF_RIESGO_PAIS.str());
    kept.insert(QStringLiteral("REGULADOR"), r.REGULADOR.str());
}

// The record of the values by the layout; a failure names the row it was writing (who).
bool renders(const core::RecordLayout& layout, const core::RecordValues& values, QString& record,
             QString& error, const QString& who) {
    if (core::renderRecord(layout, values, record, &error))
        return true;
    error = who + QStringLiteral(": ") + error;
    return false;
}

bool esFecha(const QString& column) {
    return column.startsWith(QLatin1String("fecha_"));
}

// The columns of a type-3 holding that an APV percentage splits between its two records.
bool escalada(const char* column) {
    for (const char* c : {"UNIDADES", "VALOR_BURSATIL_UNI", "VALOR_BURSATIL", "COSTO_HISTORICO",
                          "VALOR_FINAL", "UNIDADES_MARGEN", "VALOR_MERCADO"})
        if (qstrcmp(column, c) == 0)
            return true;
    return false;
}

class B5WriteBody : public generator::WriteBody {
  public:
    B5WriteBody(bool var, generator::ErrorList& errores) : var_(var), errores_(errores) {}

    int count(const generator::WriteRun& run) override {
        int total = 0;
        for (int tipo = 2; tipo <= 5; ++tipo) {
            const Selection s = selection(run, tipo);
            total += generator::countRows(s.sql, s.params);
        }
        return total;
    }
    void begin(const generator::WriteRun&) override {
        for (const char* table : {"YQ_SUPER_B5_3", "YQ_SUPER_B5_4", "YQ_SUPER_B5_5"})
            db().query().exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        insert2_ = std::make_unique<generator::AsWrittenInsert>(QStringLiteral("YQ_SUPER_B5_2"), kDebtColumns,
                                                                esFecha);
        insert3_ =
            std::make_unique<generator::AsWrittenInsert>(QStringLiteral("YQ_SUPER_B5_3"), kSharesColumns);
        insert4_ = std::make_unique<generator::AsWrittenInsert>(QStringLiteral("YQ_SUPER_B5_4"),
                                                                kRealEstateColumns, esFecha);
        insert5_ = std::make_unique<generator::AsWrittenInsert>(QStringLiteral("YQ_SUPER_B5_5"),
                                                                kSubsidiaryColumns, esFecha);
    }
    void open(const generator::WriteRun& run) override {
        run_ = run;
        tipo_ = 2;
        abre();
    }
    bool next() override {
        while (!reader_->next()) {
            if (tipo_ == 5)
                return false;
            ++tipo_;
            abre();
        }
        return true;
    }
    bool write(const std::function<void(const QString&)>& line, QString& error) override;

  private:
    struct Selection {
        QString sql;
        core::Params params;
    };

    Selection selection(const generator::WriteRun& run, int tipo) const;
    Selection sharesSelection(const generator::WriteRun& run) const;
    void abre() {
        const Selection s = selection(run_, tipo_);
        reader_ = std::make_unique<core::WorkTableReader>(db(), s.sql, s.params);
    }
    bool debt(QString& record, QString& error);
    bool shares(QString& record, QString& error);
    bool realEstate(QString& record, QString& error);
    bool subsidiary(QString& record, QString& error);

    bool var_;
    generator::ErrorList& errores_;
    generator::WriteRun run_;
    int tipo_ = 2;
    std::unique_ptr<core::WorkTableReader> reader_;
    std::unique_ptr<generator::AsWrittenInsert> insert2_, insert3_, insert4_, insert5_;
    B5FixedVariableRow row2_;
    B5SharesRow row3_;
    B5RealEstateRow row4_;
};

// The subsidiaries' columns, read by position as the type-5 record names them.
const char* const kSubsidiaryWork[] = {"TIPO_INSTRUMENTO",   "PAIS_EQUIV",
                                       "CLASIF_RIESGO_PAIS", "REGULADOR",
                                       "NOMBRE_FILIAL",      "FECHA_COMPRA",
                                       "PARTICIPACION",      "PATRIMONIO_FILIAL",
                                       "RESULTADO_FILIAL",   "FECHA_ESTADOS",
                                       "VALOR_MERCADO",      "VALOR_INVERSION",
                                       "VALOR_FINAL",        "TSA"};

B5WriteBody::Selection B5WriteBody::selection(const generator::WriteRun& run, int tipo) const {
    if (tipo == 3)
        return sharesSelection(run);
    const generator::Scope s = generator::scopeOf(run, QStringLiteral("a."), QString());
    Selection out;
    out.params = {{QStringLiteral(":Fecha"), core::ToQDate(run.form.fechaProceso)}};
    out.params << s.params;
    switch (tipo) {
        case 2:
            out.sql =
                QStringLiteral("SELECT ") +
                core::selectColumns(B5FixedVariableRow::table(), QStringLiteral("a.")) +
                QStringLiteral(" FROM YQ_SUP_1835_B5_2 a") +
                (var_ ? QStringLiteral(" JOIN YQ_SUP_148_B5_FOLIOS b ON b.Fecha_Cierre = a.Fecha_Proceso"
                                       " AND b.Folio_Interno = a.Folio_Interno AND b.Item_Omd = a.Item_Omd"
                                       " AND b.Transaccion = a.Transaccion AND b.Empresa = a.Empresa")
                      : QString()) +
                QStringLiteral(" WHERE a.Fecha_Proceso = :Fecha") + s.sql +
                QStringLiteral(" ORDER BY a.Fecha_Proceso, a.Cartera, a.Folio_Interno, a.Item_Omd");
            break;
        case 4:
            out.sql = QStringLiteral("SELECT ") +
                      core::selectColumns(B5RealEstateRow::table(), QStringLiteral("a.")) +
                      QStringLiteral(" FROM YQ_SUP_1835_B5_4 a WHERE a.Fecha_Proceso = :Fecha") + s.sql;
            break;
        default: {
            QStringList columnas;
            for (const char* c : kSubsidiaryWork)
                columnas << QStringLiteral("a.") + QLatin1String(c);
            out.sql = QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")) +
                      QStringLiteral(" FROM YQ_SUP_1835_B5_5 a WHERE a.Fecha_Proceso = :Fecha") + s.sql;
            break;
        }
    }
    return out;
}

// The holdings of portfolios classified under 'CLAFON-132': a holding that an APV percentage touches
// (of its OTR portfolio, else of its ticker) gives two rows that split its amounts between the
// participating share and the rest, one of them with an APV fund type.
B5WriteBody::Selection B5WriteBody::sharesSelection(const generator::WriteRun& run) const {
    const core::Dialect& d = db().dialect();
    const auto apv = [&](const QString& column) {
        return QStringLiteral("RTRIM(") + d.concat({QStringLiteral("'APV'"), d.substring(column, 4, 2)}) +
               QStringLiteral(")");
    };
    const auto columnas = [&](const QString& factor, const char* apvColumn) {
        QStringList out;
        for (const core::WorkColumn& c : B5SharesRow::table().columns) {
            const QString a = QStringLiteral("a.") + QLatin1String(c.name);
            if (factor.isEmpty() || !escalada(c.name))
                out << (apvColumn && qstrcmp(c.name, apvColumn) == 0
                            ? apv(a) + QStringLiteral(" AS ") + QLatin1String(c.name)
                            : a);
            else
                out << d.quotient(a + QStringLiteral(" * (") + factor + QStringLiteral(")"),
                                  QStringLiteral("100")) +
                           QStringLiteral(" AS ") + QLatin1String(c.name);
        }
        return out.join(QStringLiteral(", "));
    };
    const QString clasificada = QStringLiteral(
        "SELECT x.ELEMENTO FROM YQ_SYS_CLASIF_OBJ x, YQ_SYS_EST_CLA y WHERE x.OBJETO = 'CARTERA'"
        " AND x.CODIGO_CLASIF = 'CLAFON-132' AND y.CODIGO_OBJETO = x.CODIGO_CLASIF AND y.NODO = x.NODO");
    const QString otr = clasificada + QStringLiteral(" AND y.DESCRIPCION_NODO LIKE 'OTR%'");
    const QString carteraApv = QStringLiteral(
        "SELECT z.NEMOTECNICO FROM YQ_FIN_PRECIOS z, YQ_FIN_CARTERAS w WHERE z.FECHA_PRECIO = :F%1"
        " AND z.TIPO_PRECIO = 'PART-APV' AND w.COD_CARTERA = z.NEMOTECNICO");
    const QString nemoApv = QStringLiteral(
        "SELECT z.NEMOTECNICO FROM YQ_FIN_PRECIOS z WHERE z.FECHA_PRECIO = :F%1 AND z.TIPO_PRECIO = "
        "'PART-APV'");
    const QString precio = QStringLiteral(
        " JOIN YQ_FIN_PRECIOS p ON p.NEMOTECNICO = a.%1 AND p.FECHA_PRECIO = a.FECHA_PROCESO"
        " AND p.TIPO_PRECIO = 'PART-APV'");
    struct Parte {
        QString factor;
        const char* apvColumn;
        QString join;
        QString condicion;
    };
    const Parte partes[] = {
        {QStringLiteral("p.PRECIO"), nullptr, precio.arg(QStringLiteral("CARTERA")),
         QStringLiteral(" AND a.CARTERA IN (") + otr + QStringLiteral(")")},
        {QStringLiteral("100 - p.PRECIO"), "TIPO_FONDO", precio.arg(QStringLiteral("CARTERA")),
         QStringLiteral(" AND a.CARTERA IN (") + otr + QStringLiteral(")")},
        {QStringLiteral("p.PRECIO"), "ACTIVO_RESPALDA_FONDO", precio.arg(QStringLiteral("NEMOTECNICO")),
         QStringLiteral(" AND a.CARTERA IN (") + otr + QStringLiteral(") AND a.CARTERA NOT IN (") +
             carteraApv + QStringLiteral(")")},
        {QStringLiteral("100 - p.PRECIO"), nullptr, precio.arg(QStringLiteral("NEMOTECNICO")),
         QStringLiteral(" AND a.CARTERA IN (") + otr + QStringLiteral(") AND a.CARTERA NOT IN (") +
             carteraApv + QStringLiteral(")")},
        {QString(), nullptr, QString(),
         QStringLiteral(" AND a.CARTERA IN (") + clasificada + QStringLiteral(") AND a.CARTERA NOT IN (") +
             carteraApv + QStringLiteral(") AND a.NEMOTECNICO NOT IN (") + nemoApv + QStringLiteral(")")},
        {QString(), nullptr, QString(),
         QStringLiteral(" AND a.CARTERA NOT IN (") + clasificada + QStringLiteral(")")},
    };
    Selection out;
    QStringList sql;
    int n = 0;
    for (const Parte& p : partes) {
        const QString sufijo = QString::number(++n);
        const generator::Scope s = generator::scopeOf(run, QStringLiteral("a."), sufijo);
        QString parte = QStringLiteral("SELECT ") + columnas(p.factor, p.apvColumn) +
                        QStringLiteral(" FROM YQ_SUP_1835_B5_3 a") + p.join +
                        QStringLiteral(" WHERE a.FECHA_PROCESO = :Fecha") + sufijo + p.condicion + s.sql;
        // Each part names its own date parameters: one statement binds a name once.
        int fechas = 0;
        while (parte.contains(QStringLiteral(":F%1"))) {
            const QString nombre =
                QStringLiteral(":F") + sufijo + QLatin1Char('_') + QString::number(++fechas);
            parte.replace(parte.indexOf(QStringLiteral(":F%1")), 4, nombre);
            out.params.append({nombre, core::ToQDate(run.form.fechaProceso)});
        }
        sql << parte;
        out.params.append({QStringLiteral(":Fecha") + sufijo, core::ToQDate(run.form.fechaProceso)});
        out.params << s.params;
    }
    out.sql = QStringLiteral("SELECT * FROM (") + sql.join(QStringLiteral(" UNION ALL ")) +
              QStringLiteral(
                  ") u ORDER BY u.FECHA_PROCESO, u.CARTERA, u.NEMOTECNICO, u.TIPO_INSTRUMENTO, u.PAIS,"
                  " u.BOLSA, u.SERIE");
    return out;
}

bool B5WriteBody::write(const std::function<void(const QString&)>& line, QString& error) {
    QString record;
    bool ok = false;
    switch (tipo_) {
        case 2:
            ok = debt(record, error);
            break;
        case 3:
            ok = shares(record, error);
            break;
        case 4:
            ok = realEstate(record, error);
            break;
        default:
            ok = subsidiary(record, error);
            break;
    }
    if (ok)
        line(record);
    return ok;
}

bool B5WriteBody::debt(QString& record, QString& error) {
    reader_->read(row2_);
    const B5FixedVariableRow& r = row2_;
    core::RecordValues file;
    r.recordValues(file);
    const QString nombre = limpio(r.NOMBRE_EMISOR.str());
    const QString modeloPropio = siNo(r.MODELO_PROPIO_DETERIORO.str());
    file[QStringLiteral("NOMBRE_EMISOR")] = nombre;
    file[QStringLiteral("MODELO_PROPIO_DETERIORO")] = modeloPropio;
    if (!renders(b5DebtLayout(), file, record, error, QStringLiteral("Folio ") + r.FOLIO_INTERNO.str()))
        return false;
    core::RecordValues kept{
        {QStringLiteral("tipo"), 2},
        {QStringLiteral("folio_operacion"), r.FOLIO_INTERNO.str()},
        {QStringLiteral("item_operacion"), r.ITEM_OMD},
        {QStringLiteral("tipo_de_instrumento"), primeros(r.TIPO_INSTRUMENTO, 10)},
        {QStringLiteral("valor_nominal"), r.VALOR_NOMINAL},
        {QStringLiteral("pais"), primeros(r.PAIS_EQUIV, 2)},
        {QStringLiteral("estado_garante"), primeros(r.ESTADO_GARANTE, 2)},
        {QStringLiteral("nombre_del_emisor"), nombre.left(40)},
        {QStringLiteral("codigo_individualizacion"), primeros(r.ISIN_CUSIP, 30)},
        {QStringLiteral("moneda"), primeros(r.MONEDA_EQUIV, 6)},
        {QStringLiteral("fecha_emision"), r.FECHA_EMISION},
        {QStringLiteral("fecha_compra"), r.FECHA_COMPRA},
        {QStringLiteral("fecha_vencimiento"), r.FECHA_VENCIMIENTO},
        {QStringLiteral("tipo_nominales"), primeros(r.TIPO_NOMINALES, 1)},
        {QStringLiteral("tratamiento"), primeros(r.TRATAMIENTO, 2)},
        {QStringLiteral("tasa_emision"), r.TASA_EMISION},
        {QStringLiteral("tasa_de_interes"), primeros(r.TASA_DE_INTERES, 20)},
        {QStringLiteral("tasa_base"), primeros(r.TASA_BASE, 12)},
        {QStringLiteral("valor_compra"), r.VALOR_COMPRA},
        {QStringLiteral("tir_de_compra"), r.TASA_COMPRA},
        {QStringLiteral("valor_presente"), r.VALOR_PTE_UM_CPA},
        {QStringLiteral("tir_mercado"), std::abs(r.TASA_MERCADO)},
        {QStringLiteral("valor_de_mercado"), r.VALOR_DE_MERCADO},
        {QStringLiteral("provision"), r.PROV_VOLUNTARIA},
        {QStringLiteral("valor_final"), r.VALOR_FINAL},
        {QStringLiteral("prohibicion"), primeros(r.PROHIBICION, 1)},
        {QStringLiteral("categoria_de_riesgo"), primeros(r.CLASIF_RIESGO, 15)},
        {QStringLiteral("activo_en_margen"), primeros(r.ACTIVO_MARGEN, 10)},
        {QStringLiteral("activo_comprado"), primeros(r.ACTIVO_COMPRADO, 3)},
        {QStringLiteral("activo_respalda"), primeros(r.TIPO_FONDO, 5)},
        {QStringLiteral("PAIS_MATRIZ"), primeros(r.PAIS_MATRIZ, 2)},
        {QStringLiteral("PLAZO_AL_VCTO"), r.PLAZO_AL_VCTO},
        {QStringLiteral("DURACION"), r.DURACION},
        {QStringLiteral("TIPO_AMORTIZACION"), primeros(r.TIPO_AMORTIZACION, 1)},
        {QStringLiteral("INCREMENTO_RIESGO"), primeros(r.INCREMENTO_RIESGO, 15)},
        {QStringLiteral("EFECTO_PATRIMONIO"), r.EFECTO_PATRIMONIO.str()},
    };
    keepFund(kept, r);
    keepValuation(kept, r, modeloPropio);
    insert2_->insert(kept);
    return true;
}

bool B5WriteBody::shares(QString& record, QString& error) {
    reader_->read(row3_);
    const B5SharesRow& r = row3_;
    core::RecordValues file;
    r.recordValues(file);
    const QString tipo = r.TIPO_INSTRUMENTO.str();
    errores_.setHolding(r.NEMOTECNICO.str(), r.EMISOR.str(), tipo, r.SERIE.str());
    // A tax number that is no number is listed and written as zeros, so the record keeps its width.
    const auto numero = [&](const QString& text, const QString& mensaje) {
        bool ok = false;
        const double value = core::ParseNumber(text, u',', &ok);
        if (!ok)
            errores_.Inserta_Errores(QStringLiteral(" ACCIONES "), mensaje + r.EMISOR.str());
        return ok ? value : 0.0;
    };
    const double rut = numero(r.RUT_TXT.str(), QStringLiteral("RUT administradora invalido para Emisor :"));
    const bool sinRun = isOneOf(tipo, {"CFIIEP", "CFIIEPOIED", "CFIP", "CFIPOIND"});
    const double run = sinRun ? 0.0 : numero(r.RUN_TXT.str(), QStringLiteral("RUN invalido para Emisor :"));
    QString bolsa = r.BOLSA.str();
    {
        double rutBolsa = 0;
        QString digito, nombreBolsa;
        // An identity without a tax number is not found, and the exchange is named by its code.
        if (DM_ComunInversiones().Valores_Identidad(bolsa, rutBolsa, digito, nombreBolsa))
            bolsa = nombreBolsa.left(20);
    }
    const QString fondoP = isOneOf(tipo, {"CFIIEP", "CFIIEPOIED"}) ? limpio(r.NOMBRE_FONDO_P.str())
                                                                   : QStringLiteral("NO APLICA");
    const double valorBursatil = DM_Comun().Redondeo(0, r.VALOR_BURSATIL);
    const double valorCuota = DM_Comun().Redondeo(2, r.VALOR_CUOTA);
    const QString nombre = limpio(r.NOMBRE_EMISOR.str());
    const QString dvFondo = limpio(r.DV_RUT_FONDO_P.str());
    const QString modeloPropio = siNo(r.MODELO_PROPIO_DETERIORO.str());
    file[QStringLiteral("BOLSA")] = bolsa;
    file[QStringLiteral("RUT_TXT")] = rut;
    file[QStringLiteral("RUN_TXT")] = run;
    file[QStringLiteral("NOMBRE_EMISOR")] = nombre;
    file[QStringLiteral("DV_RUT_FONDO_P")] = dvFondo;
    file[QStringLiteral("NOMBRE_FONDO_P")] = fondoP;
    file[QStringLiteral("VALOR_BURSATIL")] = valorBursatil;
    file[QStringLiteral("VALOR_CUOTA")] = valorCuota;
    file[QStringLiteral("MODELO_PROPIO_DETERIORO")] = modeloPropio;
    if (!renders(b5SharesLayout(), file, record, error, QStringLiteral("Nemotécnico ") + r.NEMOTECNICO.str()))
        return false;
    core::RecordValues kept{
        {QStringLiteral("tipo"), 3},
        {QStringLiteral("tipo_de_instrumento"), tipo.left(10)},
        {QStringLiteral("pais"), primeros(r.PAIS_EQUIV, 2)},
        {QStringLiteral("bolsa"), bolsa.left(20)},
        {QStringLiteral("rut_administradora"), rut},
        {QStringLiteral("verificador"), primeros(r.DV_RUT_TXT, 1)},
        {QStringLiteral("run"), run},
        {QStringLiteral("verificador_run"), primeros(r.DV_RUN_TXT, 1)},
        {QStringLiteral("nombre_emisor"), nombre.left(60)},
        {QStringLiteral("codigo_individualizacion"), primeros(r.ISIN_CUSIP, 30)},
        {QStringLiteral("serie"), primeros(r.SERIE, 30)},
        {QStringLiteral("moneda"), primeros(r.MONEDA_EQUIV, 6)},
        {QStringLiteral("unidades"), r.UNIDADES},
        {QStringLiteral("requisito_presencia"), primeros(r.PRESENCIA_BURSATIL, 10)},
        {QStringLiteral("valor_busratil_unitario"), r.VALOR_BURSATIL_UNI},
        {QStringLiteral("valor_libro"), r.VALOR_LIBRO},
        {QStringLiteral("valor_busratil"), valorBursatil},
        {QStringLiteral("costo_historico"), r.COSTO_HISTORICO},
        {QStringLiteral("valor_cuota"), valorCuota},
        {QStringLiteral("valor_mercado"), r.VALOR_MERCADO},
        {QStringLiteral("valor_final"), r.VALOR_FINAL},
        {QStringLiteral("prohibicion"), primeros(r.PROHIBICION, 1)},
        {QStringLiteral("clasificacion_de_riesgo"), primeros(r.CLASIFICACION_RIESGO, 15)},
        {QStringLiteral("activo_en_margen"), primeros(r.ACTIVO_MARGEN, 10)},
        {QStringLiteral("unidades_en_margen"), r.UNIDADES_MARGEN},
        {QStringLiteral("activo_comprado"), QString()},
        {QStringLiteral("activo_respalda"), primeros(r.ACTIVO_RESPALDA_FONDO, 5)},
        {QStringLiteral("FILIAL_COLIGADA"), primeros(r.FILIAL_COLIGADA, 2)},
        {QStringLiteral("TIPO_FONDO"), primeros(r.TIPO_FONDO, 2)},
        {QStringLiteral("PAIS_MATRIZ"), primeros(r.PAIS_MATRIZ, 2)},
        {QStringLiteral("RUT_FONDO_P"), r.RUT_FONDO_P},
        {QStringLiteral("DV_RUT_FONDO_P"), dvFondo.left(1)},
        {QStringLiteral("NOMBRE_FONDO_P"), fondoP.left(30)},
        {QStringLiteral("SEGMENTO_FONDO"), primeros(r.SEGMENTO_FONDO, 2)},
        {QStringLiteral("TIPO_INMOBILIARIO"), primeros(r.TIPO_INMOBILIARIO, 2)},
        {QStringLiteral("SUBYACENTE"), primeros(r.SUBYACENTE, 10)},
        {QStringLiteral("CUOTAS_SUSCRITAS"), r.CUOTAS_SUSCRITAS},
        {QStringLiteral("PORCENTAJE_PARTICIPACION"), r.PORCENTAJE_PARTICIPACION},
        {QStringLiteral("EFECTO_PATRIMONIO"), r.EFECTO_PATRIMONIO.str()},
        {QStringLiteral("SIMULTANEA"), r.SIMULTANEA.str()},
    };
    keepFund(kept, r);
    keepValuation(kept, r, modeloPropio);
    insert3_->insert(kept);
    return true;
}

bool B5WriteBody::realEstate(QString& record, QString& error) {
    reader_->read(row4_);
    const B5RealEstateRow& r = row4_;
    core::RecordValues file;
    r.recordValues(file);
    QString descripcion;
    for (const auto* flag :
         {&r.Local, &r.Oficina, &r.Bodega, &r.Estacionamiento, &r.Terreno, &r.Casa, &r.Edificio,
          &r.Piso_Completo, &r.Piso_InCompleto, &r.Departamento, &r.Obra_en_Construcci, &r.Otros})
        descripcion += flag->str();
    const double usoPropio = r.Uso == u"M" ? r.Porcen_Uso_Propio : 0.0;
    // Only a book value above the appraisal is provisioned.
    const double provision = r.Valor_Contable > r.Tasacion ? r.Valor_Contable - r.Tasacion : 0.0;
    file[QStringLiteral("DESCRIPCION_DEL_INMUEBLE")] = descripcion;
    file[QStringLiteral("Porcen_Uso_Propio")] = usoPropio;
    file[QStringLiteral("PROVISION")] = provision;
    if (!renders(b5RealEstateLayout(), file, record, error, QStringLiteral("Rol ") + r.Rol.str()))
        return false;
    const core::RecordValues kept{
        {QStringLiteral("tipo"), 4},
        {QStringLiteral("tipo_de_instrumento"), primeros(r.Tipo_Instrumento, 10)},
        {QStringLiteral("pais"), primeros(r.Pais, 2)},
        {QStringLiteral("descripcion_del_inmueble"), descripcion.left(12)},
        {QStringLiteral("tipo_inmueble"), primeros(r.Tipo_Inmueble, 2)},
        {QStringLiteral("destino"), primeros(r.Destino, 2)},
        {QStringLiteral("uso"), primeros(r.Uso, 1)},
        {QStringLiteral("porcentaje_uso_propio"), usoPropio},
        {QStringLiteral("ubicacion"), primeros(r.Ubicacion, 40)},
        {QStringLiteral("fecha_compra"), r.Fecha_de_Compra},
        {QStringLiteral("moneda"), primeros(r.Moneda_Braiz, 6)},
        {QStringLiteral("costo_historico"), r.Costo_Historico},
        {QStringLiteral("depreciacion_acumulada"), r.Depreciacion_Acumu},
        {QStringLiteral("valor_contable"), r.Valor_Contable},
        {QStringLiteral("valor_tasacion"), r.Tasacion},
        {QStringLiteral("fecha_de_tasacion"), r.Fecha_Tasacion},
        {QStringLiteral("provision"), provision},
        {QStringLiteral("valor_final"), r.Valor_Final},
        {QStringLiteral("activo_respalda"), primeros(r.Tipo_fondo, 5)},
        {QStringLiteral("nombre_del_fondo"), primeros(r.descripcion_fondo, 30)},
        {QStringLiteral("nombre_cartera"), primeros(r.nombre_cartera, 30)},
        {QStringLiteral("TSA"), primeros(r.TSA, 2)},
        {QStringLiteral("SALDO_PLAZO_ARRIENDO"), r.SALDO_PLAZO_ARRIENDO},
        {QStringLiteral("MONTO_ARRIENDO"), r.MONTO_ARRIENDO},
        {QStringLiteral("CLASIF_RIESGO_PAIS"), primeros(r.CLASIF_RIESGO_PAIS, 4)},
        {QStringLiteral("REGULADOR"), primeros(r.REGULADOR, 40)},
        {QStringLiteral("TOTAL_M2_TERRENO"), r.TOTAL_M2_TERRENO},
        {QStringLiteral("TOTAL_M2_CONSTRUCCION"), r.TOTAL_M2_CONSTRUCCION},
        {QStringLiteral("VALOR_TASACION_TERRENO_M2"), r.VALOR_TASACION_TERRENO_M2},
        {QStringLiteral("VALOR_TASACION_CONSTRU_M2"), r.VALOR_TASACION_CONSTRU_M2},
    };
    insert4_->insert(kept);
    return true;
}

bool B5WriteBody::subsidiary(QString& record, QString& error) {
    core::RecordValues file;
    int i = 0;
    for (const char* c : kSubsidiaryWork) {
        const QString key = QLatin1String(c);
        if (key.startsWith(QLatin1String("FECHA_")))
            file[key] = reader_->date(i);
        else if (key == QLatin1String("PARTICIPACION") || key.startsWith(QLatin1String("VALOR_")) ||
                 (key.endsWith(QLatin1String("_FILIAL")) && key != QLatin1String("NOMBRE_FILIAL")))
            file[key] = reader_->number(i);
        else
            file[key] = reader_->text(i).trimmed();
        ++i;
    }
    const double patrimonio = file.value(QStringLiteral("PATRIMONIO_FILIAL")).toDouble();
    const double resultado = file.value(QStringLiteral("RESULTADO_FILIAL")).toDouble();
    if (!renders(b5SubsidiaryLayout(), file, record, error,
                 QStringLiteral("Filial ") + file.value(QStringLiteral("NOMBRE_FILIAL")).toString()))
        return false;
    const auto texto = [&](const char* c, int n) { return file.value(QLatin1String(c)).toString().left(n); };
    const auto valor = [&](const char* c) { return file.value(QLatin1String(c)); };
    const core::RecordValues kept{
        {QStringLiteral("tipo"), 5},
        {QStringLiteral("tipo_instrumento"), texto("TIPO_INSTRUMENTO", 2)},
        {QStringLiteral("pais"), texto("PAIS_EQUIV", 2)},
        {QStringLiteral("nombre_filial"), texto("NOMBRE_FILIAL", 30)},
        {QStringLiteral("fecha_compra"), valor("FECHA_COMPRA")},
        {QStringLiteral("participacion_porcentual"), valor("PARTICIPACION")},
        {QStringLiteral("fecha_estados_financieros"), valor("FECHA_ESTADOS")},
        {QStringLiteral("valor_mercado"), valor("VALOR_MERCADO")},
        {QStringLiteral("mayor_o_menor_valor"), valor("VALOR_INVERSION")},
        {QStringLiteral("valor_final"), valor("VALOR_FINAL")},
        {QStringLiteral("TSA"), texto("TSA", 2)},
        {QStringLiteral("PATRIMONIO_FILIAL"), patrimonio},
        {QStringLiteral("RESULTADO_FILIAL"), resultado},
        {QStringLiteral("CLASIF_RIESGO_PAIS"), texto("CLASIF_RIESGO_PAIS", 4)},
        {QStringLiteral("REGULADOR"), texto("REGULADOR", 40)},
    };
    insert5_->insert(kept);
    return true;
}

}  // namespace

generator::WriteOutcome generaArchivoB5(const generator::Inputs& form, bool bSelVar, bool bCierre,
                                        generator::ErrorList& errores, core::Ui& ui,
                                        core::Progress& progress) {
    generator::WriteFile file;
    file.caption = kCaptionGeneracionB5;
    file.letter = QLatin1Char('X');
    file.header = &b5HeaderLayout();
    file.trailer = &b5TrailerLayout();
    file.asWrittenTable = QStringLiteral("YQ_SUPER_B5_2");
    file.missingPortfolio = QStringLiteral("Seleccione una Cartera");
    file.missingFolder = QStringLiteral("Seleccione Directorio destino");
    file.missingIdentity = QStringLiteral("No Existe Información para Códigio de Identidad");
    if (bSelVar)
        file.ending = QStringLiteral("_Var.TXT");
    B5WriteBody body(bSelVar, errores);
    return generator::runWriteStep(file, form, bCierre, body, ui, progress);
}

}  // namespace circular1835::b5
