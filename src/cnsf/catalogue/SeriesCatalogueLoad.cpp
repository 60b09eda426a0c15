#include "cnsf/catalogue/SeriesCatalogueLoad.h"

#include "core/DateTime.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"

namespace cnsf {

namespace {

const QString kModulo = QStringLiteral("Validando Carga Catalogo");

void addError(generator::RunErrorList& errors, const QString& text) {
    core::MemTable& t = errors.T_Errores;
    t.append();
    t.setValue(QStringLiteral("Modulo"), kModulo);
    t.setValue(QStringLiteral("Error"), QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    t.post();
}

// The parts of a publication date; a part that is no number keeps the previous line's value, as
// the line is refused anyway.
struct DateParts {
    int day = 0;
    int month = 0;
    int year = 0;
};

}  // namespace

session::reg::LoadOutcome loadSeriesCatalogue(const QString& fileName, generator::RunErrorList& errors,
                                              const CatalogueLoadHooks& hooks) {
    errors.clear();
    const QString name = fileName.trimmed();
    if (name.isEmpty())
        return session::reg::LoadOutcome::Failed;
    session::reg::LoadRun run(QStringLiteral("Carga Catalogo"), session::reg::LoadTransaction::WholeFile);
    run.separator = QLatin1Char('|');
    run.fieldCount = 4;
    run.missingTitle = QStringLiteral("Carga de Catalogo");
    run.missingIsInformation = true;
    run.paint = hooks.progress;
    run.cancelled = hooks.cancelled;
    DateParts parts;
    const session::reg::LoadOutcome outcome = run.run(name, [&](const session::reg::LoadLine& line,
                                                                core::Database& db) {
        const int before = errors.T_Errores.recordCount();
        const QString fecha = line.fields[0];
        const auto part = [&](int from, int length, int& value, const QString& error) {
            bool ok = false;
            const int read = fecha.mid(from, length).trimmed().toInt(&ok);
            if (ok)
                value = read;
            else
                addError(errors, error);
        };
        part(0, 2, parts.day, QStringLiteral("Dia, Fecha Carga Catalogo no es Valida "));
        part(3, 2, parts.month, QStringLiteral("Mes, Fecha Carga Catalogo no es Valida "));
        part(6, 4, parts.year, QStringLiteral("Año, Fecha Carga Catalogo no es Valida "));
        TDateTime publicacion = core::kNullDate;
        if (!core::TryEncodeDate(parts.year, parts.month, parts.day, publicacion)) {
            publicacion = core::kNullDate;
            addError(errors, QStringLiteral("Fecha Carga Catalogo no es Valida, ") +
                                 core::DateToStr(publicacion) + QLatin1Char('.'));
        }
        // The first line's date names the publication the file replaces.
        if (line.number == 1 && publicacion != core::kNullDate) {
            try {
                core::Query del = db.query();
                del.prepare(QStringLiteral("DELETE FROM YQ_CNSF_SERIES WHERE FECHA_PUBLICACION = :fecha"));
                del.bindDate(QStringLiteral(":fecha"), publicacion);
                del.exec();
            } catch (const core::DbError&) {
                addError(errors, QStringLiteral("Fecha Carga Catalogo no es Valida, ") +
                                     core::DateToStr(publicacion) + QLatin1Char('.'));
                throw;
            }
        }
        const QString emisor = line.fields[1].trimmed();
        const QString serie = line.fields[2].trimmed();
        const QString tipo = line.fields[3].trimmed();
        if (emisor.isEmpty())
            addError(errors, QStringLiteral("Emisor no es Valido, %1.").arg(emisor));
        if (serie.isEmpty())
            addError(errors, QStringLiteral("Serie Instrumento no es Valido, %1.").arg(serie));
        if (tipo.isEmpty())
            addError(errors, QStringLiteral("Tipo Valor no es Valido, %1.").arg(tipo));
        if (errors.T_Errores.recordCount() > before)
            return QStringLiteral("Línea %1").arg(line.number);
        // After an error nothing more is stored: the file is refused whole.
        if (!errors.empty())
            return QString();
        core::Query ins = db.query();
        ins.prepare(
            QStringLiteral("INSERT INTO YQ_CNSF_SERIES (FECHA_PUBLICACION, CLAVE_EMISOR, TIPO_VALOR,"
                           " SERIE_INSTRUMENTO) VALUES (:fecha, :emisor, :tipo, :serie)"));
        ins.bindDate(QStringLiteral(":fecha"), publicacion);
        ins.bind(QStringLiteral(":emisor"), emisor);
        ins.bind(QStringLiteral(":tipo"), tipo);
        ins.bind(QStringLiteral(":serie"), serie);
        ins.exec();
        return QString();
    });
    if (outcome == session::reg::LoadOutcome::Loaded)
        DM_Comun().MensajeBox(QStringLiteral("Carga Catalogo"),
                              QStringLiteral("Carga Catalogo Finalizada Exitosamente"));
    else if (outcome == session::reg::LoadOutcome::Refused)
        DM_Comun().MensajeBox(QStringLiteral("Carga Catalogo"),
                              QStringLiteral("Carga Catalogo Tiene Errores"));
    return outcome;
}

}  // namespace cnsf
