// unity-build: separate (its file-local names repeat those of a file beside it)
#include "cnsf/ci/CiRun.h"

#include <QScopeGuard>
#include <optional>

#include "caches/B1IdentityCaches.h"
#include "caches/DM_FuncionesMemory.h"
#include "cnsf/ci/CiLayout.h"
#include "cnsf/ci/CiWorkRow.h"
#include "core/AnsiTextFile.h"
#include "core/Progress.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/WorkTable.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/entry/Valoriza_General.h"

namespace cnsf {

namespace {

const QString kModulo = QStringLiteral("Archivo CI");
const QString kTitulo = QStringLiteral("Generación Archivo CI");

QString selectionHalf(const QString& gaapTable, const generator::RunCondition& closing, const QString& tag) {
    return QStringLiteral(
               "SELECT DISTINCT z.FOLIO_INTERNO, z.TRANSACCION, z.MONEDA_OPERACION, z.ITEM_OMD, z.EMISOR,"
               " z.INSTRUMENTO, z.NEMOTECNICO, z.FECHA_EMISION, z.FECHA_VENCIMIENTO, z.TASA_EMISION,"
               " z.MONEDA_INSTRUM, b.TIPO_NOMINALES, b.TIPO_INSTRUM, z.SERIE, b.SERIE AS SERIE_UNICOS"
               " FROM %1 z, YQ_TRA_OMD_DET_RF b"
               " WHERE %2 AND z.Folio_Interno = b.Folio_Interno AND z.Item_OMD = b.Item_Omd"
               " AND z.Transaccion = b.Transaccion AND z.Empresa = b.Empresa AND z.Empresa = :empresa%3")
        .arg(gaapTable, closing.sql, tag);
}

QList<Position> selectTitles(const GaapClosing& closing) {
    return selectGaapPart1(closing, selectionHalf);
}

// The latest publication on or before the date; the null date when there is none.
TDateTime catalogueDate(TDateTime fecha) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
        "SELECT MAX(FECHA_PUBLICACION) FROM YQ_CNSF_SERIES WHERE FECHA_PUBLICACION <= :fecha"));
    q.bindDate(QStringLiteral(":fecha"), fecha);
    q.exec();
    return q.next() ? q.asDate(0) : core::kNullDate;
}

class CiRun {
  public:
    CiRun(TDateTime fecha, TDateTime catalogo, const QString& credencial)
        : fecha_(fecha),
          catalogo_(catalogo),
          credencial_(credencial),
          empresa_(DM_Variables_Menu().sEmpresa_Usuario) {
        identidades_.Carga_Tipo_Emisor_Mem(fecha_);
    }

    // The row of a title, or nothing when it is in the catalogue or cannot be described.
    std::optional<CiWorkRow> compute(const Position& p);

  private:
    void error(const Position& p, const QString& texto, const QString& modulo = kModulo) {
        rowError(p.text("FOLIO_INTERNO"), p.text("TRANSACCION"),
                 QStringLiteral("Nemotécnico ") + p.text("NEMOTECNICO") + QStringLiteral(": ") + texto,
                 modulo, p.number("ITEM_OMD"));
    }

    TDateTime fecha_;
    TDateTime catalogo_;
    QString credencial_;
    QString empresa_;
    B1IdentityCaches identidades_;
};

std::optional<CiWorkRow> CiRun::compute(const Position& p) {
    const QString nemotecnico = p.text("NEMOTECNICO");
    const QString emisor = p.text("EMISOR");
    const QString instrumento = p.text("INSTRUMENTO");
    const QString serie = p.text("SERIE");
    const QString tipoInstrum = p.text("TIPO_INSTRUM");
    const QString moneda = p.text("MONEDA_INSTRUM");

    // A. to E. The descriptor and the supervisor's keys (a title its catalogue lists is left out),
    // then the coupon table.
    PositionSeries series;
    QString modulo, texto;
    bool ok = loadPositionSeries(p, 0, fecha_, series, modulo, texto);
    if (!ok) {
        error(p, texto, modulo);
        return std::nullopt;
    }
    const TArray_Mem_Desarr& cupones = series.cupones;
    const SupervisorTitle title = supervisorTitle(p, series.descriptor, fecha_);
    if (Titulo_Existe_en_Catalogo_CNSF(catalogo_, title.claveEmisor, title.tipoValor, title.serie))
        return std::nullopt;
    CiWorkRow row;
    row.CLAVE_DEL_EMISOR = title.claveEmisor;
    row.TIPO_DE_VALOR = title.tipoValor;
    row.SERIE = title.serie;
    QString found;
    int n = 0;
    ok = true;
    DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(cupones, series.descriptor, fecha_, false, n, modulo, texto,
                                              ok);
    // The coupon table counts its coupons from 1. A title without a current coupon is listed, not
    // written with a coupon it does not have.
    if (!ok || n < 1 || n >= static_cast<int>(cupones.size())) {
        error(p, texto.isEmpty() ? QStringLiteral("No existe cupón vigente") : texto,
              modulo.isEmpty() ? kModulo : modulo);
        return std::nullopt;
    }
    const TRegArrayMemDesarr& cupon = cupones[n];

    // F. to H. Company, currency, issuer type and dates.
    row.TIPO_DE_COMPANIA = companyType(credencial_);
    row.CLAVE_DE_COMPANIA = companyKey(credencial_);
    row.FECHA_DE_REPORTE = fecha_;
    if (equivalence(QStringLiteral("TIPOMONEDA"), QStringLiteral("MONEDA"), moneda, fecha_, found)) {
        row.CLAVE_DE_LA_MONEDA = found;
    } else {
        error(p, QStringLiteral("Equivalencia TIPOMONEDA no existe para moneda '%1'").arg(moneda));
        row.CLAVE_DE_LA_MONEDA = QStringLiteral("XXXXXXXXXXXXXXXXXXXX");
    }
    QString tipoEmisor, descripcion;
    bool hayTipo = false;
    identidades_.Tipo_Emisor_Mem(emisor, fecha_, tipoEmisor, descripcion, hayTipo);
    if (tipoEmisor.trimmed().isEmpty()) {
        error(p, QStringLiteral("No se encontro tipo emisor para '%1'").arg(emisor));
        tipoEmisor = QStringLiteral("XX");
    }
    row.TIPO_DE_EMISOR = tipoEmisor;
    row.FECHA_DE_EMISION = p.date("FECHA_EMISION");
    row.FECHA_DE_VENCIMIENTO = p.date("FECHA_VENCIMIENTO");

    // I. J. The rate model and the coupon data.
    const bool conDescriptor = tipoInstrum == QLatin1String("S");
    if (tipoInstrum == QLatin1String("U"))
        row.TIPO_DE_MODELO = QStringLiteral("1");
    else
        row.TIPO_DE_MODELO = cupones.size() > 1 && cupones[1].Tipo_Tasa.trimmed().isEmpty()
                                 ? QStringLiteral("2")
                                 : QStringLiteral("3");
    if (conDescriptor) {
        row.TASA_CUPON = cupon.Valor_Tasa;
        int base = 0, baseMensual = 0, vigencia = 0, vigenciaMeses = 0;
        QString tipoInteres, tipoDias, pais;
        ok = true;
        DM_FuncionesMemory().Obtener_Tasa_base_Mem(series.descriptor.TASA_VALOR_PAR, base, tipoInteres,
                                                   baseMensual, tipoDias, vigencia, vigenciaMeses, pais,
                                                   modulo, texto, ok);
        if (ok) {
            const TDateTime desde = n == 1 ? p.date("FECHA_EMISION") : cupones[n - 1].Fecha_Vcto;
            double dias = 0, anos = 0, fraccion = 0, meses = 0;
            DM_ComunInversiones().calculo_de_dias(desde, cupon.Fecha_Vcto, tipoDias, pais, dias, anos,
                                                  fraccion, meses);
            row.PLAZO_DEL_CUPON = QString::number(dias, 'g', 15);
        } else {
            // Without the base there is no day count: the term is written as none.
            error(p, texto);
            row.PLAZO_DEL_CUPON = QStringLiteral("0");
        }
        row.SOBRETASA = cupon.Tipo_Tasa.trimmed().isEmpty() ? 0 : cupon.Factor;
        row.CUPON_VIGENTE = n;
        row.TASA_DEL_CUPON_VIGENTE = cupon.Tasa_Flujo;
        row.ULTIMO_CUPON_PAGADO = n - 1 <= 0 ? 1 : n - 1;
    } else {
        row.PLAZO_DEL_CUPON = QStringLiteral("0");
        row.CUPON_VIGENTE = 1;
    }
    if (cupon.Tipo_Tasa.trimmed().isEmpty())
        row.CLAVE_TASA_REFERENCIA = QStringLiteral("0");
    else if (equivalence(QStringLiteral("CLAVETASA"), QStringLiteral("TASA"), cupon.Tipo_Tasa.trimmed(),
                         fecha_, found))
        row.CLAVE_TASA_REFERENCIA = found;

    // K. The position's keys.
    row.EMPRESA_XJV = empresa_;
    row.TRANSACCION_XJV = p.text("TRANSACCION");
    row.FOLIO_INTERNO_XJV = p.text("FOLIO_INTERNO");
    row.ITEM_OMD_XJV = p.number("ITEM_OMD");
    row.NENMOTECNMICO_XJV = nemotecnico;
    row.EMISOR_XJV = emisor;
    row.INSTRUMENTO_XJV = instrumento;
    row.SERIE_XJV = serie;
    return row;
}

// The distinct report parts of the rows of the date, one line each.
void writeLines(core::Database& db, core::AnsiTextFile& file, TDateTime fecha) {
    QStringList columns;
    for (const SeparatedField& field : ciLayout().fields)
        columns << QString::fromLatin1(field.name);
    core::Query q = db.query();
    q.prepare(
        QStringLiteral("SELECT DISTINCT %1 FROM YQ_MEXICO_CI WHERE FECHA_DE_REPORTE = :fecha ORDER BY %1")
            .arg(columns.join(QStringLiteral(", "))));
    q.bindDate(QStringLiteral(":fecha"), fecha);
    q.exec();
    while (q.next()) {
        QVariantList values;
        for (int i = 0; i < columns.size(); ++i) {
            const SeparatedKind kind = ciLayout().fields[static_cast<size_t>(i)].kind;
            values << (kind == SeparatedKind::Date ? QVariant(q.asDate(i)) : q.value(i));
        }
        file.writeLine(separatedLine(ciLayout(), values));
    }
}

}  // namespace

bool Titulo_Existe_en_Catalogo_CNSF(TDateTime dFecha_Catalogo, const QString& sClave_Emisor,
                                    const QString& sTipo_Valor, const QString& sSerie) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
        "SELECT 1 FROM YQ_CNSF_SERIES WHERE SERIE_INSTRUMENTO = :serie AND CLAVE_EMISOR = :emisor"
        " AND TIPO_VALOR = :tipo AND FECHA_PUBLICACION = :fecha"));
    q.bind(QStringLiteral(":serie"), sSerie);
    q.bind(QStringLiteral(":emisor"), sClave_Emisor);
    q.bind(QStringLiteral(":tipo"), sTipo_Valor);
    q.bindDate(QStringLiteral(":fecha"), dFecha_Catalogo);
    q.exec();
    return q.next();
}

FileRunOutcome Generacion_Mexico_CI(const CiInputs& in, core::Progress& progress) {
    const TDateTime fecha = in.closing.cierre;
    const FileRunScope scope;
    QString credencial;
    QList<Position> titles;
    TDateTime catalogo = core::kNullDate;
    try {
        catalogo = catalogueDate(fecha);
        if (catalogo == core::kNullDate) {
            core::ui().information(
                kTitulo, QStringLiteral("No existe catalogo de series CNSF vigente cargado en el sistema"));
            return FileRunOutcome::Declined;
        }
        if (catalogo < fecha &&
            !core::ui().question(kTitulo,
                                 QStringLiteral("El catalogo de series CNSF es de una fecha anterior (") +
                                     core::DateToStr(catalogo) +
                                     QStringLiteral(")\n¿Desea realizar el proceso con el?")))
            return FileRunOutcome::Declined;
        credencial = companyCredential(DM_Variables_Menu().sEmpresa_Usuario);
        titles = selectTitles(in.closing);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return FileRunOutcome::Failed;
    }

    const QString path = cnsfFileName(in.carpeta, QStringLiteral("CI"), credencial, fecha);
    progress.start(QString(), static_cast<int>(titles.size()));
    const auto finish = qScopeGuard([&] { progress.finish(); });
    return replaceFileAndTable(
        {path, path, QStringLiteral("Genera archivo CI"), QStringLiteral("YQ_MEXICO_CI")},
        [&](core::Database& db, core::AnsiTextFile& file) {
            core::WorkTableWriter writer(db, CiWorkRow::table());
            CiRun run(fecha, catalogo, credencial);
            for (int i = 0; i < titles.size(); ++i) {
                if (!positionProgress(progress, titles[i], i + 1))
                    return false;
                if (const std::optional<CiWorkRow> row = run.compute(titles[i]))
                    writer.insert(*row);
            }
            writeLines(db, file, fecha);
            return true;
        });
}

}  // namespace cnsf
