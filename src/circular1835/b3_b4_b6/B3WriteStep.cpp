// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b3_b4_b6/B3WriteStep.h"

#include <QDate>
#include <memory>

#include "circular1835/b3_b4_b6/B3Layout.h"
#include "circular1835/b3_b4_b6/B3ReadStep.h"
#include "circular1835/b3_b4_b6/B3WorkRow.h"
#include "generator/GeneratorFile.h"
#include "core/db/Database.h"
#include "core/db/Dialect.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

// The amounts a share scales and rows that agree on everything else add up.
const QStringList& summedColumns() {
    static const QStringList columns{"UNIDADES",    "VALOR_INVERSION_ACTUALIZADO", "VALOR_TOTAL", "PROVISION",
                                     "PROVISION_VOLUNTARIA", "VALOR_FINAL", "unidades_en_margen"};
    return columns;
}
// Not reported and not grouped by: any of the rows' values.
const QStringList& looseColumns() {
    static const QStringList columns{"CARTERA", "EMISOR", "MONEDA_INSTRUM"};
    return columns;
}

struct Selection {
    QString sql;
    core::Params params;
};

// The six blocks: rows of voluntary-pension ("APV") and other ("OTR") unit-linked portfolios priced
// by their participation, rows of other portfolios whose fund is priced, and the rest whole.
Selection selectionB3(const generator::WriteRun& run) {
    const core::Dialect& dialect = db().dialect();
    const QDate fecha = core::ToQDate(run.form.fechaProceso);
    Selection s;
    QStringList blocks;
    for (int block = 1; block <= 6; ++block) {
        const QString n = QString::number(block);
        const auto p = [&](const char* name) { return QStringLiteral(":") + QLatin1String(name) + n; };
        QString factor;
        QString tipoFondo = QStringLiteral("b3.Tipo_fondo");
        if (block == 1 || block == 3) {
            // Decimal literals: integer columns would otherwise divide as integers.
            factor = QStringLiteral("(100.0 - precio.PRECIO) / 100.0");
        } else if (block == 2 || block == 4) {
            factor = QStringLiteral("precio.PRECIO / 100.0");
            tipoFondo = QStringLiteral("RTRIM(") +
                        dialect.concat({QStringLiteral("'APV'"), dialect.substring(QStringLiteral("b3.Tipo_fondo"), 4, 2)}) +
                        QStringLiteral(")");
        }
        QStringList columns, groups;
        for (const core::WorkColumn& c : B3WorkRow::table().columns) {
            const QString name = QLatin1String(c.name);
            const QString column = QStringLiteral("b3.") + name;
            if (summedColumns().contains(name)) {
                // Decimals in every block: through ODBC the first row's kind is the column's.
                columns << QStringLiteral("SUM(") + column + QStringLiteral(" * ") +
                               (factor.isEmpty() ? QStringLiteral("1.0") : factor) + QStringLiteral(") AS ") + name;
            } else if (looseColumns().contains(name)) {
                columns << QStringLiteral("MIN(") + column + QStringLiteral(") AS ") + name;
            } else {
                columns << (name == QLatin1String("Tipo_fondo") ? tipoFondo : column) + QStringLiteral(" AS ") + name;
                groups << column;
            }
        }
        if (!factor.isEmpty()) groups << QStringLiteral("precio.PRECIO");
        const QString carterasConPrecio = generator::pricedPortfolios(p("fcar"));
        QString sql = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
                      QStringLiteral(" FROM YQ_SUP_1835_B3 b3") + generator::fundClassJoin(QStringLiteral("b3.CARTERA"));
        if (!factor.isEmpty()) {
            sql += QStringLiteral(" JOIN YQ_FIN_PRECIOS precio ON precio.Nemotecnico = ") +
                   (block <= 2 ? QStringLiteral("b3.CARTERA") : QStringLiteral("b3.Nemotecnico")) +
                   QStringLiteral(" AND precio.Tipo_Precio = 'PART-APV' AND precio.PRECIO IS NOT NULL"
                                  " AND precio.Fecha_Precio = ") +
                   p("fprecio");
            s.params.append({p("fprecio"), fecha});
        }
        sql += QStringLiteral(" WHERE b3.FECHA_PROCESO = ") + p("fecha");
        s.params.append({p("fecha"), fecha});
        const generator::Scope scope = generator::scopeOf(run, QStringLiteral("b3."), n);
        sql += scope.sql;
        s.params << scope.params;
        switch (block) {
            case 1:
                sql += QStringLiteral(" AND cla.DESCRIPCION_NODO LIKE 'APV%'");
                break;
            case 2:
                sql += QStringLiteral(" AND cla.DESCRIPCION_NODO LIKE 'OTR%'");
                break;
            case 3:
            case 4:
                sql += QStringLiteral(" AND cla.DESCRIPCION_NODO LIKE 'OTR%' AND b3.CARTERA NOT IN (") + carterasConPrecio +
                       QStringLiteral(")");
                s.params.append({p("fcar"), fecha});
                break;
            case 5:
                sql += QStringLiteral(" AND cla.ELEMENTO IS NOT NULL AND b3.CARTERA NOT IN (") + carterasConPrecio +
                       QStringLiteral(") AND b3.Nemotecnico NOT IN (SELECT pn.Nemotecnico FROM YQ_FIN_PRECIOS pn"
                                      " WHERE pn.Tipo_Precio = 'PART-APV' AND pn.Fecha_Precio = ") +
                       p("fnem") + QStringLiteral(")");
                s.params.append({p("fcar"), fecha});
                s.params.append({p("fnem"), fecha});
                break;
            default:
                sql += QStringLiteral(" AND cla.ELEMENTO IS NULL");
                break;
        }
        blocks << sql + QStringLiteral(" GROUP BY ") + groups.join(QStringLiteral(", "));
    }
    s.sql = blocks.join(QStringLiteral(" UNION ALL ")) +
            QStringLiteral(" ORDER BY FECHA_PROCESO, EMPRESA, Nemotecnico, Tipo_fondo");
    return s;
}

class B3WriteBody : public generator::WriteBody {
  public:
    int count(const generator::WriteRun& run) override {
        const Selection s = selectionB3(run);
        return generator::countRows(s.sql, s.params);
    }
    void begin(const generator::WriteRun&) override {
        insert_ = std::make_unique<generator::AsWrittenInsert>(QStringLiteral("YQ_SUP_1835_B3_PASO"), b3AsWrittenColumns());
    }
    void open(const generator::WriteRun& run) override {
        const Selection s = selectionB3(run);
        reader_ = std::make_unique<core::WorkTableReader>(db(), s.sql, s.params);
    }
    bool next() override { return reader_->next(); }
    bool write(const std::function<void(const QString&)>& line, QString& error) override {
        reader_->read(row_);
        const B3Detail d = b3Detail(row_);
        QString record;
        if (!core::renderRecord(b3DetailLayout(), d.file, record, &error)) {
            error = row_.Nemotecnico.str() + QStringLiteral(": ") + error;
            return false;
        }
        line(record);
        insert_->insert(d.asWritten);
        return true;
    }
    void nameHolding(generator::ErrorList& errores) const override {
        errores.setHolding(row_.Nemotecnico.str().trimmed(), QString(), QString(), QString());
    }

  private:
    B3WorkRow row_;
    std::unique_ptr<core::WorkTableReader> reader_;
    std::unique_ptr<generator::AsWrittenInsert> insert_;
};

}  // namespace

generator::WriteOutcome generaArchivoB3(const generator::Inputs& form, bool bCierre, core::Ui& ui,
                                        core::Progress& progress) {
    generator::WriteFile file;
    file.caption = kCaptionGeneracionB3;
    file.letter = QLatin1Char('F');
    file.header = &b3HeaderLayout();
    file.trailer = &b3TrailerLayout();
    file.asWrittenTable = QStringLiteral("YQ_SUP_1835_B3_PASO");
    file.missingPortfolio = QStringLiteral("Seleccione una Cartera");
    file.missingFolder = QStringLiteral("Seleccione Directorio Destino");
    file.missingIdentity = QStringLiteral("No Existe Información para Códigio de Identidad");
    B3WriteBody body;
    return generator::runWriteStep(file, form, bCierre, body, ui, progress);
}

bool exportaArchivoB3Csv(const QString& carpeta, core::Ui& ui) {
    const QString sql = QStringLiteral(
        "SELECT TIPO, RUT_ADMINISTRADORA, VERIFICADOR_ADMINISTRADORA, RUN, VERIFICADOR, TIPO_INSTRUMENTO, NEMOTECNICO,"
        " TIPO_FONDO_NEM, SERIE, UNIDADES, UNIDAD_MONETARIA, VALOR_CUOTA, VALOR_DE_INVERSION, VALOR_TOTAL, PROVISION,"
        " VALOR_FINAL, PROHIBICION_O_GRAVAMEN, ACTIVO_EN_MARGEN, UNIDADES_EN_MARGEN, ACTIVO_RESPALDA, NOMBRE_DEL_FONDO,"
        " NOMBRE_CARTERA, CUSTODIA_INV, NOMBRE_CUSTODIO, SUSCEPTIBLE_DE_CUSTODIA, RELACIONADO, CLASIFICACION_DE_RIESGO,"
        " TSA, COBERTURA, SIMULTANEA, METOD_CLASIF_VALORIZ_EEFF, CRITERIO_VALORIZACION, MODELO_VALORACION,"
        " MODELO_PROPIO_DETERIORO FROM YQ_SUP_1835_B3_PASO a");
    return generator::exportCsv(sql, QStringLiteral("Archivo B3"),
                                generator::copyProposal(carpeta, QStringLiteral("B3.csv")),
                                kCaptionGeneracionB3, ui);
}

}  // namespace circular1835
