#include "circular1743/files/PositionFileWrite.h"

#include <memory>

#include "circular1743/files/PositionFileLayouts.h"
#include "generator/GeneratorFile.h"
#include "core/RecordLayout.h"
#include "core/db/Database.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"

namespace circular1743 {

namespace gen = generator;

namespace {

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

// What a register column is translated with.
enum class Lookup { None, Instrument, Currency, Transaction };

Lookup lookupOf(int tipo, const QString& column) {
    if (column == QLatin1String("INSTRUMENTO"))
        return tipo <= 6 ? Lookup::Instrument : Lookup::None;
    if (column == QLatin1String("TIPO_OPERACION"))
        return tipo == 7 ? Lookup::Transaction : Lookup::None;
    static const QStringList kCurrencies{
        QStringLiteral("MONEDA_DERIVADO"), QStringLiteral("MONEDA_PRIMA_OPCION"),
        QStringLiteral("MONEDA"),          QStringLiteral("MONEDA_POSLARGA"),
        QStringLiteral("MONEDA_POSCORTA"), QStringLiteral("MONEDA_INST"),
        QStringLiteral("MONEDA_MDO")};
    return kCurrencies.contains(column) ? Lookup::Currency : Lookup::None;
}

class PositionWriteBody : public gen::WriteBody {
  public:
    PositionWriteBody(PositionFile file, gen::ErrorList& errores)
        : file_(file), layouts_(file == PositionFile::B16 ? b16Layouts() : dpLayouts()), errores_(errores) {}

    bool prepare(const gen::WriteRun& run, core::Ui&) override {
        // The portfolio that reports a consolidated file is the run's, for the steps that follow.
        if (run.form.consolida)
            DM_Global_Var().sCartera = run.carteraEmpresa;
        return true;
    }
    QString groupLetter(const gen::WriteRun& run) override {
        return file_ == PositionFile::B16 ? gen::WriteBody::groupLetter(run) : QString();
    }
    int count(const gen::WriteRun& run) override {
        const gen::Scope s = positionSelection(run.form);
        int total = 0;
        for (int tipo = 2; tipo <= 7; ++tipo)
            total += gen::countRows(QStringLiteral("SELECT * FROM ") + positionTable(tipo) + s.sql, s.params);
        return total;
    }
    void begin(const gen::WriteRun& run) override {
        // The list holds the problems of this file only, from its header on.
        errores_.clear();
        fecha_ = run.form.fechaProceso;
    }
    void open(const gen::WriteRun& run) override {
        selection_ = positionSelection(run.form);
        tipo_ = 1;
        query_.reset();
    }
    bool next() override {
        while (true) {
            if (query_ && query_->next())
                return true;
            if (++tipo_ > 7)
                return false;
            query_ = std::make_unique<core::Query>(db().query());
            // Rows come by portfolio; within one, by operation, so a file reads the same every time.
            query_->prepare(QStringLiteral("SELECT * FROM ") + positionTable(tipo_) + selection_.sql +
                            QStringLiteral(" ORDER BY CARTERA, FOLIO_OPERACION, ITEM_OPERACION"));
            query_->bindAll(selection_.params);
            query_->exec();
        }
    }
    bool write(const std::function<void(const QString&)>& line, QString& error) override {
        const core::RecordLayout& layout = layouts_.detailOf(tipo_);
        core::RecordValues values;
        for (const core::RecordField& f : layout.fields) {
            if (f.kind == core::FieldKind::Constant || f.kind == core::FieldKind::Blanks)
                continue;
            values.insert(f.source, valueOf(f));
        }
        QString record;
        if (!core::renderRecord(layout, values, record, &error)) {
            error = QStringLiteral("Tipo %1, folio %2, ítem %3: ")
                        .arg(tipo_)
                        .arg(query_->asString(QStringLiteral("FOLIO_OPERACION")),
                             query_->asString(QStringLiteral("ITEM_OPERACION"))) +
                    error;
            return false;
        }
        line(record);
        return true;
    }

  private:
    QVariant valueOf(const core::RecordField& f) const {
        const core::Query& q = *query_;
        if (f.source == kFundName) {
            return q.asString(QStringLiteral("FONDO")).trimmed().isEmpty()
                       ? QStringLiteral("CARTERA PROPIA")
                       : q.asString(QStringLiteral("NOMBRE_FONDO"));
        }
        switch (lookupOf(tipo_, f.source)) {
            case Lookup::Instrument: {
                const QString code = q.asString(f.source);
                return translated(QStringLiteral("SUPER"), QStringLiteral("INSTRUM"), code, code,
                                  QStringLiteral("Instrumento"));
            }
            case Lookup::Currency: {
                const QString code = q.asString(f.source);
                if (code.trimmed().isEmpty())
                    return QString();
                return translated(QStringLiteral("SUPER"), QStringLiteral("MONEDA"), code.trimmed(), code,
                                  QStringLiteral("Moneda"));
            }
            case Lookup::Transaction: {
                const QString code = q.asString(f.source).trimmed();
                return translated(QStringLiteral("SUPERVAR"), QStringLiteral("TRANSAC"), code, code,
                                  QStringLiteral("Transaccion"))
                    .trimmed();
            }
            case Lookup::None:
                break;
        }
        if (f.kind == core::FieldKind::Date)
            return q.asDate(f.source);
        if (f.kind == core::FieldKind::Text)
            return q.asString(f.source);
        return q.isNull(f.source) ? QVariant() : QVariant(q.asDouble(f.source));
    }

    // The equivalent of 'code' at the closing date; without one, 'stored' and an error row naming it.
    QString translated(const QString& proceso, const QString& objeto, const QString& code,
                       const QString& stored, const QString& what) const {
        QString equivalente;
        DM_ComunInversiones().Busca_Equivalencia(proceso, objeto, code, fecha_, equivalente);
        if (!equivalente.isEmpty())
            return equivalente;
        errores_.Inserta_Errores(
            QStringLiteral("Equivalencia(%1) : ").arg(proceso),
            QStringLiteral("No existe Código de Equivalencia Para ") + what + QStringLiteral(" :") + stored);
        return stored;
    }

    PositionFile file_;
    const PositionFileLayouts& layouts_;
    gen::ErrorList& errores_;
    TDateTime fecha_ = 0;
    gen::Scope selection_;
    int tipo_ = 1;
    std::unique_ptr<core::Query> query_;
};

}  // namespace

QString positionTable(int tipo) {
    return QStringLiteral("YQ_SUP_1743_TIPO%1").arg(tipo);
}

gen::Scope positionSelection(const gen::Inputs& form) {
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    QStringList empresas, carteras;
    if (form.consolida) {
        const qint64 pid = session::RunId();
        empresas = gen::runPairs(QStringLiteral("Empresa"), pid);
        carteras = gen::runPairs(QStringLiteral("Cartera"), pid);
    }
    gen::Scope s =
        gen::scopeOf(form.consolida, empresa, form.cartera, empresas, carteras, QString(), QString());
    s.sql = QStringLiteral(" WHERE Fecha_Proceso = :fecha") + s.sql;
    s.params.prepend({QStringLiteral(":fecha"), core::ToQDate(form.fechaProceso)});
    return s;
}

gen::WriteOutcome writePositionFile(PositionFile file, const gen::Inputs& form, gen::ErrorList& errores,
                                    core::Ui& ui, core::Progress& progress) {
    const PositionFileLayouts& layouts = file == PositionFile::B16 ? b16Layouts() : dpLayouts();
    gen::WriteFile f;
    f.caption = kPositionFileCaption;
    f.prefix = QStringLiteral("DP");
    f.dateFormat = file == PositionFile::B16 ? QStringLiteral("yyMMdd") : QStringLiteral("yyMM");
    f.header = layouts.header;
    f.trailer = layouts.trailer;
    f.missingPortfolio = QStringLiteral(" Debe Seleccionar Cartera");
    f.missingDate = QStringLiteral("Debe Seleccionar Fecha Proceso");
    f.missingFolder = QStringLiteral("Seleccione Directorio Destino");
    f.missingIdentity = QStringLiteral("No Existe Información para Códigio de Identidad");
    f.createdSaysExitosamente = false;
    PositionWriteBody body(file, errores);
    return gen::runWriteStep(f, form, DM_Global_Var().bCierre, body, ui, progress);
}

}  // namespace circular1743
