// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b2/B2WriteStep.h"

#include <QDate>
#include <QSet>
#include <iterator>
#include <memory>

#include "circular1835/b2/B2Layout.h"
#include "circular1835/b2/B2ReadStep.h"
#include "circular1835/b2/B2WorkRow.h"
#include "core/RecordRenderer.h"
#include "core/Strings.h"
#include "core/db/Database.h"
#include "core/db/Dialect.h"
#include "core/db/Query.h"
#include "core/db/SelectionRow.h"
#include "core/db/WorkTable.h"
#include "generator/GeneratorFile.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

// The columns a participation share scales.
constexpr double B2WorkRow::* kScaled[] = {
    &B2WorkRow::Unidades,           &B2WorkRow::VALOR_COSTO,          &B2WorkRow::VALOR_LIBRO,
    &B2WorkRow::Valor_Bolsa,        &B2WorkRow::PROV_VOLUNTARIA,
    &B2WorkRow::Valor_Final,        &B2WorkRow::Valor_Mercado,        &B2WorkRow::UNIDADES_EN_MARGEN,
    &B2WorkRow::UNIDADES_EN_PRESTAMO, &B2WorkRow::PARTICIPACION_PORCENTUAL, &B2WorkRow::PATRIMONIO_FILIAL,
    &B2WorkRow::RESULTADO_SOCIEDAD_FILIAL};
constexpr int kScaledCount = int(std::size(kScaled));

// After the work row's own columns, the selection gives which records the row makes and what
// scales them.
enum ExtraColumn {
    kPortfolioShares,  // 1: two records by the portfolio's participation price
    kTickerShares,     // 1: two records by the ticker's participation price
    kClassified,       // 1: one record as it stands (a classified fund portfolio)
    kUnclassified,     // 1: one record as it stands (a portfolio of no fund class)
    kPortfolioPrice,
    kTickerPrice,
    kPensionBacking,  // the backing class of the pension share, worked out only where a price is
};

struct Selection {
    QString sql;
    core::Params params;
};

// The work rows of the file: its date, national equities and funds, the run's scope.
void addRowsOfFile(const generator::WriteRun& run, Selection& s) {
    s.sql += QStringLiteral(" WHERE b2.Fecha_Proceso = :fecha");
    s.params.append({QStringLiteral(":fecha"), core::ToQDate(run.form.fechaProceso)});
    s.sql += QStringLiteral(
        " AND b2.Pais = 'CL' AND b2.Instrumento_Equiv IN ('ACC', 'ACCOIND', 'ACCROIND', 'ACCOIED',"
        " 'ACCR', 'CFI', 'CFIP', 'CFIOIND', 'CFIOIED', 'CFIEOIED', 'CFIPOIND', 'ADR', 'ADRN')");
    const generator::Scope scope = generator::scopeOf(run, QStringLiteral("b2."), QString());
    s.sql += scope.sql;
    s.params << scope.params;
}

// One pass over the run's work rows in the file's order. The flags after a row's columns say which
// records it gives, as many as hold together: two by its portfolio's participation price when its
// fund class is an "OTR" one; two by its ticker's when the class is "OTR" and the portfolio has no
// price; one as it stands when it has a class and neither has a price, or when it has no class.
// The flags are SQL's own tests (NULLs, collations, LIKE), so no database answers them otherwise.
Selection selectionB2(const generator::WriteRun& run) {
    const core::Dialect& dialect = db().dialect();
    const QDate fecha = core::ToQDate(run.form.fechaProceso);
    Selection s;
    // A price is looked up only for a portfolio of an "OTR" class, the only rows a price splits: for any
    // other row the key is NULL, which finds nothing without a search. A portfolio of no class (most
    // rows) is told by its NULL class before any pattern is matched.
    const auto price = [&](const QString& alias, const QString& ticker) {
        const QString param = QStringLiteral(":") + alias;
        s.params.append({param, fecha});
        return QStringLiteral(" LEFT JOIN YQ_FIN_PRECIOS ") + alias + QStringLiteral(" ON ") + alias +
               QStringLiteral(
                   ".Nemotecnico = CASE WHEN cla.DESCRIPCION_NODO IS NOT NULL AND"
                   " cla.DESCRIPCION_NODO LIKE 'OTR%' THEN ") +
               ticker + QStringLiteral(" END AND ") + alias +
               QStringLiteral(".Tipo_Precio = 'PART-APV' AND ") + alias + QStringLiteral(".Fecha_Precio = ") +
               param;
    };
    const auto dateParam = [&](const QString& name) {
        s.params.append({QStringLiteral(":") + name, fecha});
        return QStringLiteral(":") + name;
    };
    const QString flags =
        QStringLiteral(
            ", CASE WHEN pcar.Nemotecnico IS NOT NULL AND cla.DESCRIPCION_NODO LIKE 'OTR%' THEN 1 ELSE 0 END"
            ", CASE WHEN pnem.Nemotecnico IS NOT NULL AND cla.DESCRIPCION_NODO LIKE 'OTR%' AND b2.Cartera "
            "NOT IN (") +
        generator::pricedPortfolios(dateParam(QStringLiteral("fcar34"))) +
        QStringLiteral(") THEN 1 ELSE 0 END, CASE WHEN cla.ELEMENTO IS NOT NULL AND b2.Cartera NOT IN (") +
        generator::pricedPortfolios(dateParam(QStringLiteral("fcar5"))) +
        QStringLiteral(
            ") AND b2.Nemotecnico NOT IN (SELECT pn.Nemotecnico FROM YQ_FIN_PRECIOS pn"
            " WHERE pn.Tipo_Precio = 'PART-APV' AND pn.Fecha_Precio = ") +
        dateParam(QStringLiteral("fnem5")) +
        QStringLiteral(
            ") THEN 1 ELSE 0 END, CASE WHEN cla.ELEMENTO IS NULL THEN 1 ELSE 0 END, pcar.Precio, pnem.Precio,"
            " CASE WHEN pcar.Nemotecnico IS NOT NULL OR pnem.Nemotecnico IS NOT NULL THEN RTRIM(") +
        dialect.concat(
            {QStringLiteral("'APV'"), dialect.substring(QStringLiteral("b2.ACTIVO_RESPALDA_FONDO"), 4, 2)}) +
        QStringLiteral(") END");
    // The work columns neither the record nor the as-written row takes are not read: a blank text (read
    // the quick way a NULL is not) or a NULL in their place.
    static const QHash<QString, QString> notTaken = [] {
        QHash<QString, QString> hash;
        const QSet<QString> names{QStringLiteral("Empresa"),       QStringLiteral("Cartera"),
                                  QStringLiteral("Fecha_Proceso"), QStringLiteral("Instrumento"),
                                  QStringLiteral("Precio_Mdo"),    QStringLiteral("PAIS"),
                                  QStringLiteral("Custodia"),      QStringLiteral("DETERIORO")};
        for (const core::WorkColumn& c : B2WorkRow::table().columns) {
            const QString name = QLatin1String(c.name);
            if (names.contains(name))
                hash.insert(name, c.kind == core::WorkColumnKind::Text ? QStringLiteral("''")
                                                                       : QStringLiteral("NULL"));
        }
        return hash;
    }();
    s.sql = QStringLiteral("SELECT ") +
            core::selectColumns(B2WorkRow::table(), QStringLiteral("b2."), notTaken) + flags +
            QStringLiteral(" FROM YQ_SUP_1835_B2 b2") +
            generator::fundClassJoin(QStringLiteral("b2.Cartera"));
    s.sql += price(QStringLiteral("pcar"), QStringLiteral("b2.Cartera"));
    s.sql += price(QStringLiteral("pnem"), QStringLiteral("b2.Nemotecnico"));
    addRowsOfFile(run, s);
    s.sql += QStringLiteral(" ORDER BY b2.Fecha_Proceso, b2.EMPRESA, b2.CARTERA, b2.Instrumento_Equiv, b2.rut_txt");
    return s;
}

// How many work rows the selection reads. Each of its joins meets at most one row (a portfolio's class by
// its key, a price by its key), so the work rows alone give the count, without the joins' look-ups.
int countB2(const generator::WriteRun& run) {
    Selection s;
    s.sql = QStringLiteral("SELECT 1 FROM YQ_SUP_1835_B2 b2");
    addRowsOfFile(run, s);
    return generator::countRows(s.sql, s.params);
}

class B2WriteBody : public generator::WriteBody {
  public:
    explicit B2WriteBody(bool incluyeTsa) : incluyeTsa_(incluyeTsa) {}

    int count(const generator::WriteRun& run) override { return countB2(run); }
    void begin(const generator::WriteRun& run) override {
        fecha_ = run.form.fechaProceso;
        insert_ = std::make_unique<generator::AsWrittenInsert>(QStringLiteral("YQ_SUPER_B2"), b2AsWrittenColumns());
        // A new insert holds none of the values the detail bound into the one before.
        detail_.forgetInsert();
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
        if (!extranjeras_.isEmpty() && extranjeras_.contains(core::TrimRight(row_.Nemotecnico.str()))) return true;
        const int base = int(B2WorkRow::table().columns.size());
        const auto flag = [&](ExtraColumn c) { return reader_->number(base + c) != 0; };
        const bool portfolioShares = flag(kPortfolioShares);
        const bool tickerShares = flag(kTickerShares);
        if (portfolioShares || tickerShares) {
            double whole[kScaledCount];
            for (int i = 0; i < kScaledCount; ++i) whole[i] = row_.*kScaled[i];
            const QString backing = row_.ACTIVO_RESPALDA_FONDO.str();
            const auto shares = [&](ExtraColumn priceColumn) {
                // A price row without a price scales every amount to nothing, as SQL's NULL does.
                const bool priced = !reader_->text(base + priceColumn).isEmpty();
                const double precio = reader_->number(base + priceColumn);
                for (int i = 0; i < kScaledCount; ++i) row_.*kScaled[i] = priced ? whole[i] * precio / 100.0 : 0;
                row_.ACTIVO_RESPALDA_FONDO = backing;
                if (!record(line, error)) return false;
                for (int i = 0; i < kScaledCount; ++i) {
                    row_.*kScaled[i] = priced ? whole[i] * (100.0 - precio) / 100.0 : 0;
                }
                row_.ACTIVO_RESPALDA_FONDO = reader_->text(base + kPensionBacking);
                return record(line, error);
            };
            if (portfolioShares && !shares(kPortfolioPrice)) return false;
            if (tickerShares && !shares(kTickerPrice)) return false;
            for (int i = 0; i < kScaledCount; ++i) row_.*kScaled[i] = whole[i];
            row_.ACTIVO_RESPALDA_FONDO = backing;
        }
        if (flag(kClassified) && !record(line, error)) return false;
        if (flag(kUnclassified) && !record(line, error)) return false;
        return true;
    }
    void nameHolding(generator::ErrorList& errores) const override {
        errores.setHolding(row_.Nemotecnico.str().trimmed(), QString(), QString(), QString());
    }

  private:
    bool record(const std::function<void(const QString&)>& line, QString& error) {
        detail_.set(row_);
        if (!renderer_.render(detail_.file(), record_, &error)) {
            error = row_.Nemotecnico.str() + QStringLiteral(": ") + error;
            return false;
        }
        line(record_);
        detail_.insertAsWritten(*insert_);
        return true;
    }

    bool incluyeTsa_;
    TDateTime fecha_ = 0;
    B2WorkRow row_;
    B2Detail detail_{incluyeTsa_};
    QString record_;
    core::RecordRenderer renderer_{b2DetailLayout()};  // one file's records, one after another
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

bool exportaArchivoB2Csv(const QString& carpeta, bool incluyeTsa, core::Ui& ui) {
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
    return generator::exportCsv(sql, QStringLiteral("Archivo B2"),
                                generator::copyProposal(carpeta, QStringLiteral("B2.csv")),
                                kCaptionGeneracionB2, ui);
}

}  // namespace circular1835
