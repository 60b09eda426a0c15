#include "circular1835/b2/B2WriteStep.h"

#include <QDate>
#include <QSet>
#include <memory>

#include "circular1835/b2/B2Layout.h"
#include "circular1835/b2/B2ReadStep.h"
#include "circular1835/b2/B2WorkRow.h"
#include "circular1835/generator/GeneratorFile.h"
#include "core/Strings.h"
#include "core/db/Database.h"
#include "core/db/Dialect.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

// The columns the share scales.
const QStringList& scaledColumns() {
    static const QStringList columns{
        "Unidades",           "VALOR_COSTO",          "VALOR_LIBRO",           "Valor_Bolsa",
        "DETERIORO",          "PROV_VOLUNTARIA",      "Valor_Final",           "Valor_Mercado",
        "UNIDADES_EN_MARGEN", "UNIDADES_EN_PRESTAMO", "PARTICIPACION_PORCENTUAL", "PATRIMONIO_FILIAL",
        "RESULTADO_SOCIEDAD_FILIAL"};
    return columns;
}

struct Selection {
    QString sql;
    core::Params params;
};

// The six parts of the selection: the work row's columns with the share applied ('counting': one
// constant column, for the count of its rows).
Selection selectionB2(const generator::WriteRun& run, bool counting = false) {
    const core::Dialect& dialect = db().dialect();
    const QDate fecha = core::ToQDate(run.form.fechaProceso);
    Selection s;
    QStringList parts;
    for (int part = 1; part <= 6; ++part) {
        const QString n = QString::number(part);
        const auto p = [&](const QString& name) { return QStringLiteral(":") + name + n; };
        QString factor;
        QString respalda = QStringLiteral("b2.ACTIVO_RESPALDA_FONDO");
        if (part == 1 || part == 3) {
            // Decimal literals: integer columns would otherwise divide as integers.
            factor = QStringLiteral("precio.PRECIO / 100.0");
        } else if (part == 2 || part == 4) {
            factor = QStringLiteral("(100.0 - precio.PRECIO) / 100.0");
            respalda = QStringLiteral("RTRIM(") +
                       dialect.concat({QStringLiteral("'APV'"),
                                       dialect.substring(QStringLiteral("b2.ACTIVO_RESPALDA_FONDO"), 4, 2)}) +
                       QStringLiteral(")");
        }
        QStringList columns;
        if (counting) {
            columns << QStringLiteral("1");
        } else {
            for (const core::WorkColumn& c : B2WorkRow::table().columns) {
                const QString name = QLatin1String(c.name);
                QString expr = QStringLiteral("b2.") + name;
                if (!factor.isEmpty() && scaledColumns().contains(name)) {
                    expr = QStringLiteral("b2.") + name + QStringLiteral(" * ") + factor;
                } else if (name == QLatin1String("ACTIVO_RESPALDA_FONDO")) {
                    expr = respalda;
                }
                columns << expr + QStringLiteral(" AS ") + name;
            }
        }
        const QString apvCarteras = generator::pricedPortfolios(p(QStringLiteral("fcar")));
        QString sql = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
                      QStringLiteral(" FROM YQ_SUP_1835_B2 b2") + generator::fundClassJoin(QStringLiteral("b2.Cartera"));
        if (part <= 4) {
            sql += QStringLiteral(" JOIN YQ_FIN_PRECIOS precio ON precio.Nemotecnico = ") +
                   (part <= 2 ? QStringLiteral("b2.Cartera") : QStringLiteral("b2.Nemotecnico")) +
                   QStringLiteral(" AND precio.Tipo_Precio = 'PART-APV' AND precio.Fecha_Precio = ") +
                   p(QStringLiteral("fprecio"));
            s.params.append({p(QStringLiteral("fprecio")), fecha});
        }
        sql += QStringLiteral(" WHERE b2.Fecha_Proceso = ") + p(QStringLiteral("fecha")) +
               QStringLiteral(" AND b2.Pais = 'CL' AND b2.Instrumento_Equiv IN ('ACC', 'ACCOIND', 'ACCROIND', 'ACCOIED',"
                              " 'ACCR', 'CFI', 'CFIP', 'CFIOIND', 'CFIOIED', 'CFIEOIED', 'CFIPOIND', 'ADR', 'ADRN')");
        s.params.append({p(QStringLiteral("fecha")), fecha});
        const generator::Scope scope = generator::scopeOf(run, QStringLiteral("b2."), n);
        sql += scope.sql;
        s.params << scope.params;
        switch (part) {
            case 1:
            case 2:
                sql += QStringLiteral(" AND cla.DESCRIPCION_NODO LIKE 'OTR%'");
                break;
            case 3:
            case 4:
                sql += QStringLiteral(" AND cla.DESCRIPCION_NODO LIKE 'OTR%' AND b2.Cartera NOT IN (") + apvCarteras +
                       QStringLiteral(")");
                s.params.append({p(QStringLiteral("fcar")), fecha});
                break;
            case 5:
                sql += QStringLiteral(" AND cla.ELEMENTO IS NOT NULL AND b2.Cartera NOT IN (") + apvCarteras +
                       QStringLiteral(") AND b2.Nemotecnico NOT IN (SELECT pn.Nemotecnico FROM YQ_FIN_PRECIOS pn"
                                      " WHERE pn.Tipo_Precio = 'PART-APV' AND pn.Fecha_Precio = ") +
                       p(QStringLiteral("fnem")) + QStringLiteral(")");
                s.params.append({p(QStringLiteral("fcar")), fecha});
                s.params.append({p(QStringLiteral("fnem")), fecha});
                break;
            default:
                sql += QStringLiteral(" AND cla.ELEMENTO IS NULL");
                break;
        }
        parts << sql;
    }
    s.sql = parts.join(QStringLiteral(" UNION ALL ")) +
            QStringLiteral(" ORDER BY Fecha_Proceso, EMPRESA, CARTERA, Instrumento_Equiv, rut_txt");
    return s;
}

class B2WriteBody : public generator::WriteBody {
  public:
    explicit B2WriteBody(bool incluyeTsa) : incluyeTsa_(incluyeTsa) {}

    int count(const generator::WriteRun& run) override {
        const Selection s = selectionB2(run, true);
        return generator::countRows(s.sql, s.params);
    }
    void begin(const generator::WriteRun& run) override {
        fecha_ = run.form.fechaProceso;
        insert_ = std::make_unique<generator::AsWrittenInsert>(QStringLiteral("YQ_SUPER_B2"), b2AsWrittenColumns());
        // The tickers mostly of foreign participation at their latest price, read once.
        extranjeras_.clear();
        core::Query q(db());
        q.prepare(QStringLiteral(
            "SELECT p.Nemotecnico FROM YQ_FIN_PRECIOS p WHERE p.Tipo_Precio = 'PART-EXT'"
            " AND p.Precio > 60 AND p.Fecha_Precio = (SELECT MAX(q.Fecha_Precio) FROM YQ_FIN_PRECIOS q"
            " WHERE q.Nemotecnico = p.Nemotecnico AND q.Tipo_Precio = 'PART-EXT' AND q.Fecha_Precio <= :fecha)"));
        q.bindDate(QStringLiteral(":fecha"), fecha_);
        q.exec();
        while (q.next()) extranjeras_.insert(core::TrimRight(q.asString(0)));
    }
    void open(const generator::WriteRun& run) override {
        const Selection s = selectionB2(run);
        reader_ = std::make_unique<core::WorkTableReader>(db(), s.sql, s.params);
    }
    bool next() override { return reader_->next(); }
    bool write(const std::function<void(const QString&)>& line, QString& error) override {
        reader_->read(row_);
        // A holding mostly of foreign participation at its latest price is not reported.
        if (extranjeras_.contains(core::TrimRight(row_.Nemotecnico.str()))) return true;
        detail_.set(row_);
        if (!core::renderRecord(b2DetailLayout(), detail_.file(), record_, &error)) {
            error = row_.Nemotecnico.str() + QStringLiteral(": ") + error;
            return false;
        }
        line(record_);
        detail_.insertAsWritten(*insert_);
        return true;
    }

  private:
    bool incluyeTsa_;
    TDateTime fecha_ = 0;
    B2WorkRow row_;
    B2Detail detail_{incluyeTsa_};
    QString record_;
    std::unique_ptr<core::WorkTableReader> reader_;
    std::unique_ptr<generator::AsWrittenInsert> insert_;
    QSet<QString> extranjeras_;
};

}  // namespace

generator::WriteOutcome generaArchivoB2(const generator::Inputs& form, bool incluyeTsa, bool bCierre, core::Ui& ui,
                                        core::Progress& progress) {
    generator::WriteFile file;
    file.caption = kCaptionGeneracionB2;
    file.letter = QLatin1Char('A');
    file.header = &b2HeaderLayout();
    file.trailer = &b2TrailerLayout();
    file.asWrittenTable = QStringLiteral("YQ_SUPER_B2");
    file.missingPortfolio = QStringLiteral(" Debe Seleccionar una Cartera");
    file.missingFolder = QStringLiteral("Seleccione una Directorio");
    file.missingIdentity = QStringLiteral("No Existe Información para Código de Identidad");
    B2WriteBody body(incluyeTsa);
    return generator::runWriteStep(file, form, bCierre, body, ui, progress);
}

bool exportaArchivoB2Csv(bool incluyeTsa, core::Ui& ui) {
    const QString tsa = incluyeTsa ? QStringLiteral("'SI'") : QStringLiteral("'NO'");
    const QString sql = QStringLiteral(
        "SELECT a.TIPO, RUT, VERIFICADOR_RUT, RUN, VERIFICADOR_RUN, RUT_FONDO_P, DV_RUT_FONDO_P, NOMBRE_FONDO_P,"
        " TIPO_INSTRUMENTO, NEMOTECNICO, SERIE, UNIDADES, PRES_BURSATIL, COD_ACTIVIDAD_ECONOMICA, VALOR_COSTO,"
        " VALOR_LIBRO, VALOR_BOLSA, VALOR_MERCADO, DETERIORO, EFECTO_PATRIMONIO, PROVISION_VOLUNTARIA, VALOR_FINAL,"
        " UNIDAD_MONETARIA, AJUSTE_A_VALOR_ECONOMICO, PROHIBICION, ACTIVO_EN_MARGEN, UNIDADES_EN_MARGEN,"
        " ACCION_EN_PRESTAMO, UNIDADES_EN_PRESTAMO, ACTIVO_RESPALDA, NOMBRE_DEL_FONDO, NOMBRE_CARTERA, CUSTODIA_INV,"
        " NOMBRE_CUSTODIO, SUSCEPTIBLE_DE_CUSTODIA, RELACIONADO, FILIAL_COLIGADA, PARTICIPACION_PORCENTUAL,"
        " PATRIMONIO_FILIAL, RESULTADO_SOCIEDAD_FILIAL, CLASIFICACION_DE_RIESGO, SIMULTANEA, %1 AS TSA, COBERTURA,"
        " METOD_CLASIF_VALORIZ_EEFF, CRITERIO_VALORIZACION, MODELO_VALORACION, MODELO_PROPIO_DETERIORO, SUBYACENTE,"
        " TIPO_FONDO, SEGMENTO_FONDO, TIPO_INMOBILIARIO, CUOTAS_SUSCRITAS, PORCENTAJE_PARTICIPACION,"
        " DESARROLLO_AVANCE, TIPO_GESTION FROM YQ_SUPER_B2 a")
                            .arg(tsa);
    return generator::exportCsv(sql, QStringLiteral("Archivo B2"), QStringLiteral("B2.csv"), kCaptionGeneracionB2, ui);
}

}  // namespace circular1835
