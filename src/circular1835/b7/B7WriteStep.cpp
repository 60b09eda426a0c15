// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b7/B7WriteStep.h"

#include <memory>

#include "circular1835/b7/B7Layout.h"
#include "circular1835/b7/B7RegisterStore.h"
#include "core/DateTime.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace circular1835::b7 {

namespace {

const QString kCaption = QStringLiteral("Generación Archivo B7 (1835)");
constexpr int kRepos = 6;

const B7Table& tableOf(int tipo) {
    switch (tipo) {
        case 2:
            return optionsTable();
        case 3:
            return forwardsTable();
        case 4:
            return futuresTable();
        case 5:
            return swapsTable();
        default:
            return reposTable();
    }
}

QStringList asWrittenColumns() {
    QStringList columns{QStringLiteral("TIPO")};
    for (const session::reg::Column& c : reposTable().columns) {
        const QString name = QString::fromLatin1(c.name);
        if (name != QLatin1String("EMPRESA") && name != QLatin1String("CARTERA") &&
            name != QLatin1String("FECHA_PROCESO") && name != QLatin1String("TRANSACCION"))
            columns << name;
    }
    return columns;
}

class B7WriteBody : public generator::WriteBody {
  public:
    QString groupLetter(const generator::WriteRun& run) override {
        DM_Variables_Menu().sGrupo_Cartera.clear();
        DM_Variables_Menu().sGrupo_Cartera = WriteBody::groupLetter(run);
        return DM_Variables_Menu().sGrupo_Cartera;
    }
    int count(const generator::WriteRun& run) override {
        int rows = 0;
        for (int tipo = 2; tipo <= kRepos; ++tipo)
            rows += generator::countRows(sql(tipo, scope(run)), params(run));
        return rows;
    }
    void begin(const generator::WriteRun&) override {
        insert_ = std::make_unique<generator::AsWrittenInsert>(
            QStringLiteral("YQ_SUP_1835_B7_6_PASO"), asWrittenColumns(), [](const QString& column) {
                return column == QLatin1String("FECHA_OPERACION") ||
                       column == QLatin1String("FECHA_VENCIMIENTO");
            });
    }
    void open(const generator::WriteRun& run) override {
        scope_ = scope(run);
        params_ = params(run);
        tipo_ = 1;
        query_.reset();
    }
    bool next() override {
        while (!query_ || !query_->next()) {
            if (tipo_ == kRepos)
                return false;
            ++tipo_;
            query_ = std::make_unique<core::Query>(dmBaseDatos().Conexion_BaseDatos.query());
            query_->setForwardOnly(true);
            query_->prepare(sql(tipo_, scope_));
            query_->bindAll(params_);
            query_->exec();
        }
        return true;
    }
    bool write(const std::function<void(const QString&)>& line, QString& error) override;

  private:
    static generator::Scope scope(const generator::WriteRun& run) {
        return generator::scopeOf(run, QStringLiteral("a."), QString());
    }
    static QString sql(int tipo, const generator::Scope& s) {
        const B7Table& t = tableOf(tipo);
        QStringList columns;
        for (const session::reg::Column& c : t.columns)
            columns << QStringLiteral("a.") + QString::fromLatin1(c.name);
        // Repos come grouped by portfolio only, as the supervisor's copy lists them.
        const QString order = tipo == kRepos ? QStringLiteral(" ORDER BY a.CARTERA")
                                             : QStringLiteral(
                                                   " ORDER BY a.TIPO_OPERACION, a.FECHA_OPERACION, "
                                                   "a.FECHA_VENCIMIENTO");
        return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
               t.table + QStringLiteral(" a WHERE a.FECHA_PROCESO = :fecha") + s.sql + order;
    }
    static core::Params params(const generator::WriteRun& run) {
        core::Params p{{QStringLiteral(":fecha"), core::ToQDate(run.form.fechaProceso)}};
        p << scope(run).params;
        return p;
    }
    void readRow(core::RecordValues& values) const;
    bool derive(const core::RecordLayout& layout, core::RecordValues& values, QString& error) const;

    generator::Scope scope_;
    core::Params params_;
    int tipo_ = 1;
    std::unique_ptr<core::Query> query_;
    std::unique_ptr<generator::AsWrittenInsert> insert_;
};

void B7WriteBody::readRow(core::RecordValues& values) const {
    const auto& columns = tableOf(tipo_).columns;
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        const QString name = QString::fromLatin1(columns[static_cast<size_t>(i)].name);
        switch (columns[static_cast<size_t>(i)].type) {
            case core::FieldType::Date:
                values.insert(name, query_->asDate(i));
                break;
            case core::FieldType::Float:
            case core::FieldType::Integer:
                values.insert(name, query_->asDouble(i));
                break;
            default:
                values.insert(name, query_->asString(i).trimmed());
                break;
        }
    }
}

// The values of the fields a tax id is split into (see B7Layout.h).
bool B7WriteBody::derive(const core::RecordLayout& layout, core::RecordValues& values, QString& error) const {
    for (const core::RecordField& f : layout.fields) {
        const qsizetype dot = f.source.indexOf(QLatin1Char('.'));
        if (dot < 0)
            continue;
        const QString column = f.source.left(dot);
        const QStringView suffix = QStringView(f.source).mid(dot);
        if (suffix == kRutNumberOf) {
            double number = 0;
            QString check;
            const QString rut = values.value(column).toString();
            if (!splitRut(rut, number, check)) {
                error = QStringLiteral(
                            "El RUT de la contraparte \"%1\" no es un número seguido de \"-\" y su "
                            "dígito verificador")
                            .arg(rut);
                return false;
            }
            values.insert(f.source, number);
            values.insert(column + kRutCheckOf, check);
        }
    }
    return true;
}

bool B7WriteBody::write(const std::function<void(const QString&)>& line, QString& error) {
    core::RecordValues values;
    readRow(values);
    if (tipo_ == kRepos) {
        values.insert(QStringLiteral("TIPO"), QStringLiteral("6"));
        values.insert(
            QStringLiteral("ACTIVO_OBJETO_MONTO"),
            DM_Comun().Redondeo(0, values.value(QStringLiteral("ACTIVO_OBJETO_MONTO")).toDouble() / 1000));
    } else if (tipo_ <= 4) {
        // Options, forwards and futures report SI or NO whatever their register keeps.
        const QString tsa = values.value(QStringLiteral("TSA")).toString();
        values.insert(QStringLiteral("TSA"), tsa == QLatin1String("S") || tsa == QLatin1String("SI")
                                                 ? QStringLiteral("SI")
                                                 : QStringLiteral("NO"));
    }
    const core::RecordLayout& layout = b7DetailLayout(tipo_);
    QString record;
    if (!derive(layout, values, error) || !core::renderRecord(layout, values, record, &error)) {
        error = QStringLiteral("Tipo %1, folio %2: ")
                    .arg(QString::number(tipo_), values.value(QStringLiteral("FOLIO_OPERACION")).toString()) +
                error;
        return false;
    }
    line(record);
    if (tipo_ == kRepos)
        insert_->insert(values);
    return true;
}

}  // namespace

bool splitRut(const QString& rut, double& number, QString& check) {
    const QString text = rut.trimmed().isEmpty() ? QStringLiteral("0-") : rut.trimmed();
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return false;
    bool ok = false;
    number = DM_Comun().ValidaCaracteresCirculares(text.left(dash)).trimmed().toDouble(&ok);
    check = DM_Comun().ValidaCaracteresCirculares(text.mid(dash + 1, 1));
    return ok && number >= 0;
}

generator::WriteOutcome generaArchivoB7(const generator::Inputs& form, bool bCierre, core::Ui& ui,
                                        core::Progress& progress) {
    generator::WriteFile file;
    file.caption = kCaption;
    file.letter = QLatin1Char('P');
    file.header = &b7HeaderLayout();
    file.trailer = &b7TrailerLayout();
    file.asWrittenTable = QStringLiteral("YQ_SUP_1835_B7_6_PASO");
    file.missingPortfolio = QStringLiteral(" Debe Seleccionar Cartera");
    file.missingDate = QStringLiteral("Debe Seleccionar Fecha Proceso");
    file.missingFolder = QStringLiteral("Seleccione Directorio Destino");
    file.missingIdentity = QStringLiteral("No Existe Información para Código de Identidad ") +
                           DM_Variables_Menu().sEmpresa_Usuario.trimmed();
    B7WriteBody body;
    return generator::runWriteStep(file, form, bCierre, body, ui, progress);
}

}  // namespace circular1835::b7
