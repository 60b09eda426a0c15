// unity-build: separate (its file-local names repeat those of a file beside it)
// Type 3 of the B5 read step: foreign shares and funds from the B1 and B2 work tables, and the
// national funds that invest mostly abroad.
#include <algorithm>
#include <array>
#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b5/B5ReadBody.h"
#include "core/Strings.h"
#include "core/db/Database.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Monedas.h"
#include "session/lookups/DM_Comun_Gestion.h"
#include "session/lookups/DM_Holding_Empresas.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "session/lookups/DM_Paises.h"

namespace circular1835::b5 {

namespace {

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

const QString kSvs = QStringLiteral("SVS-1835");

// The codes' lengths are known where they are written: a code of another length costs one compare.
bool isOneOf(const QString& value, std::initializer_list<QStringView> codes) {
    for (const QStringView code : codes)
        if (value == code)
            return true;
    return false;
}

bool esAccion(const QString& tipo) {
    return isOneOf(tipo, {u"ACE", u"ACEOIND", u"ACEOIED"});
}
bool esFondoP(const QString& tipo) {
    return isOneOf(tipo, {u"CFIIE", u"CFIIP", u"CFIIEOIND", u"CFIIEOIED"});
}
// The funds with no exchange of their own.
bool esFondoSinBolsa(const QString& tipo) {
    return isOneOf(tipo, {u"CFM", u"CFMOIND", u"CFMOIED", u"CFI", u"CFIOIND", u"CFIOIED", u"CFMIE",
                          u"CFMIEOIND", u"CFMIEOIED", u"CFIC"});
}
// The other funds: those above and these, which have an exchange.
bool esOtroFondoConBolsa(const QString& tipo) {
    return isOneOf(tipo, {u"CFME", u"CFIE", u"CFIEOIND", u"CFIEOIED", u"CFICE", u"CFICEOIND", u"CFICEOIED"});
}

// What the phases ask of a supervisor's type, told once for each type the holdings bring.
struct ClaseTipo {
    bool accion = false, fondoP = false, sinBolsa = false, otroFondo = false, fondoPConPrecio = false;
};
ClaseTipo claseDe(const QString& tipo) {
    ClaseTipo c;
    c.accion = esAccion(tipo);
    c.fondoP = esFondoP(tipo);
    c.sinBolsa = esFondoSinBolsa(tipo);
    c.otroFondo = c.sinBolsa || esOtroFondoConBolsa(tipo);
    c.fondoPConPrecio = isOneOf(tipo, {u"CFIIE", u"CFIIP"});
    return c;
}

// The latest 'PART-EXT' price of the ticker up to the date is above 60: a national fund investing
// mostly abroad.
QString participacionExtranjera(const QString& param) {
    return QStringLiteral(
               " AND EXISTS (SELECT 1 FROM YQ_FIN_PRECIOS i WHERE i.Nemotecnico = a.Nemotecnico"
               " AND i.Tipo_Precio = 'PART-EXT' AND i.Precio > 60 AND i.Fecha_Precio = (SELECT "
               "MAX(j.Fecha_Precio)"
               " FROM YQ_FIN_PRECIOS j WHERE j.Nemotecnico = a.Nemotecnico AND j.Tipo_Precio = 'PART-EXT'"
               " AND j.Fecha_Precio <= ") +
           param + QStringLiteral("))");
}

// The fund rows of file B1 of the run, read once for the two parts that group them: the columns
// those parts read, under the table's own names (and so its collations).
QString fondosB1(const generator::ReadRun& run, TDateTime fecha, core::Params& params) {
    const generator::Scope s =
        generator::scopeOf(run.form.consolida, run.empresaUsuario, run.form.cartera, run.empresas,
                           run.carteras, QStringLiteral("f."), QStringLiteral("1"));
    const core::InList fondos = core::makeInList(QStringLiteral("fondo3_1_"), kFondosB5);
    params << s.params << fondos.params;
    params.append({QStringLiteral(":Fecha1"), core::ToQDate(fecha)});
    return QStringLiteral(
               "WITH fondos_b1 AS (SELECT f.EMPRESA, f.CARTERA, f.Nemotecnico, f.Moneda_Equiv, f.Prohibicion,"
               " f.Tipo_Fondo, f.Descripcion_Fondo, f.Nombre_Cartera, f.Activo_Margen, f.Instrumento,"
               " f.Instrumento_Equiv, f.EMISOR, f.Valor_Final_MC, f.Valor_Nominal, f.Rut_txt, f.Dv_txt,"
               " f.Serie, f.Clasif_Riesgo_Cierre, f.Relacionado, f.Clasificacion_Inversion, f.Custodia,"
               " f.Pais_Emisor"
               " FROM YQ_SUP_1835_B1 f WHERE f.Fecha_Proceso = :Fecha1 AND f.Instrumento_Equiv IN ") +
           fondos.sql + s.sql + QStringLiteral(") ");
}

// The investment motive of the ticker's latest motive row of the company's operations of the
// transaction in force at the date, any portfolio; empty when none.
QString Busca_Motivo_Inversion_RV(const QString& sEmpresa, const QString& sTransaccion,
                                  const QString& sNemotecnico, TDateTime dFecha) {
    core::Query q = db().query();
    q.prepare(QStringLiteral(
        "SELECT m.Cod_Motivo FROM YQ_TRA_OMD_MOTIVO m JOIN YQ_TRA_OMD_DET_RF b ON b.Empresa = m.Empresa"
        " AND b.Transaccion = m.Transaccion AND b.Folio_Interno = m.Folio_Interno AND b.Item_Omd = m.Item_Omd"
        " WHERE m.Empresa = :Empresa AND m.Transaccion = :Transaccion AND b.Nemotecnico = :Nemotecnico"
        " AND m.Fecha_Desde <= :Desde AND (m.Fecha_Hasta IS NULL OR m.Fecha_Hasta >= :Hasta)"
        " ORDER BY m.Fecha_Desde DESC, m.Folio_Interno DESC"));
    q.bind(QStringLiteral(":Empresa"), core::Trimmed(sEmpresa));
    q.bind(QStringLiteral(":Transaccion"), core::Trimmed(sTransaccion));
    q.bind(QStringLiteral(":Nemotecnico"), core::Trimmed(sNemotecnico));
    q.bindDate(QStringLiteral(":Desde"), dFecha);
    q.bindDate(QStringLiteral(":Hasta"), dFecha);
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}

// A text's last value and what is made of it (a column cut and cleaned, a look-up's answer): the
// next holding mostly brings the same text. A null text is not the empty one: the row binds them
// apart.
template <class T = QString>
class UltimoTexto {
  public:
    template <class Deriva>
    const T& de(const QString& text, Deriva&& deriva) {
        if (!hay_ || text.isNull() != texto_.isNull() || text != texto_) {
            texto_ = text;
            derivado_ = deriva();
            hay_ = true;
        }
        return derivado_;
    }

  private:
    bool hay_ = false;
    QString texto_;
    T derivado_{};
};

enum class Repetido {
    Empresa,
    Pais,
    PaisEquiv,
    Emisor,
    NombreEmisor,
    Moneda,
    MonedaEquiv,
    Prohibicion,
    ActivoMargen,
    RespaldaFondo,
    DescripcionFondo,
    NombreCartera,
    Cuantos
};

}  // namespace

struct B5ReadBody::MemoAccion {
    struct Instrumento {
        bool hay = false;
        QString emisor, instrumento, serie;  // the row's
        QString tipoB5;
    } instrumento;
    struct Nombre {
        bool hay = false;
        QString razon, descripcion;
        QString nombre;
    } nombre;
    std::array<UltimoTexto<>, static_cast<std::size_t>(Repetido::Cuantos)> cortes;
    // The run's look-ups by one text, the last one asked kept in front of the run's memo.
    UltimoTexto<bool> nacional;                    // by the row's country
    UltimoTexto<QString> paisMatriz;               // by the row's country
    UltimoTexto<QString> razon;                    // by issuer
    UltimoTexto<std::optional<QString>> relacion;  // by issuer
    UltimoTexto<std::optional<QString>> criterio;  // by instrument
    UltimoTexto<QString> nombreBolsa;              // by exchange
    UltimoTexto<QString> custodio;                 // by custodian
    UltimoTexto<ClaseTipo> clase;                  // by supervisor's type
    // The exchanges of the last company asked, by ticker.
    QString empresaBolsas;
    const QHash<QString, QString>* bolsas = nullptr;
    // The last holding's keys of its equity effect, and the effect they gave.
    std::array<QString, 6> claveEfecto;
    std::optional<Efecto> efecto;
};

B5ReadBody::MemoAccion& B5ReadBody::memoAccion() {
    if (!memoAccion_)
        memoAccion_ = std::make_shared<MemoAccion>();
    return *memoAccion_;
}

// The closing prices of the date, read once; a ticker without one has no entry.
std::optional<B5ReadBody::PrecioCierre> B5ReadBody::precioCierre(const QString& nemotecnico) const {
    if (!cierres_) {
        QHash<QString, std::optional<PrecioCierre>> precios;
        core::Query q = db().query();
        q.setDirect(true);
        q.prepare(
            QStringLiteral("SELECT Nemotecnico, Precio, Moneda FROM YQ_FIN_PRECIOS"
                           " WHERE Fecha_Precio = :fecha AND Tipo_Precio = 'CIERRE'"));
        q.bindDate(QStringLiteral(":fecha"), core::DateOf(fecha_));
        q.exec();
        while (q.next()) {
            PrecioCierre p;
            p.hay = !q.isNull(2);
            p.moneda = q.asString(2);
            // A price the look-up would refuse is left to it.
            precios.insert(sinBlancosFinales(q.asString(0)), !p.hay || numeroLlano(q, 1, p.precio)
                                                                 ? std::optional<PrecioCierre>(p)
                                                                 : std::nullopt);
        }
        cierres_ = std::move(precios);
    }
    const auto it = cierres_->constFind(sinBlancosFinales(nemotecnico));
    if (it == cierres_->cend())
        return PrecioCierre{};
    if (*it && !(*it)->hay)
        return PrecioCierre{};
    return *it;
}

// The exchange of each company's latest operation of the transaction on each ticker up to the
// date that is not annulled, read once for the run's companies; empty when none.
QString B5ReadBody::bolsaRv(const QString& empresa, const QString& nemotecnico) {
    if (!bolsas_) {
        QHash<QString, QHash<QString, QString>> bolsas;
        // A holding's company is one of the run's, as the selection's scope compares them.
        QStringList empresas = run_.form.consolida ? run_.empresas : QStringList{run_.empresaUsuario};
        for (QString& e : empresas)
            e = core::Trimmed(e);
        const core::InList enEmpresas = core::makeInList(QStringLiteral("empresaBolsa"), empresas);
        core::Query q = db().query();
        q.setDirect(true);
        q.prepare(
            QStringLiteral(
                "SELECT a.Empresa, b.Nemotecnico, a.Codigo_Bolsa FROM YQ_TRA_OMD a JOIN YQ_TRA_OMD_DET_RF b"
                " ON b.Empresa = a.Empresa AND b.Transaccion = a.Transaccion AND b.Folio_Interno = "
                "a.Folio_Interno"
                " WHERE a.Empresa IN ") +
            enEmpresas.sql +
            QStringLiteral(
                " AND a.Transaccion = 'CRV' AND a.Fecha_Operacion <= :Fecha AND NOT EXISTS (SELECT 1"
                " FROM YQ_CTR_ANULACION z WHERE z.Empresa = a.Empresa AND z.Transaccion = a.Transaccion"
                " AND z.Folio = a.Folio_Interno) ORDER BY a.Fecha_Operacion DESC, a.Folio_Interno DESC"));
        q.bindAll(enEmpresas.params);
        q.bindDate(QStringLiteral(":Fecha"), fecha_);
        q.exec();
        while (q.next()) {
            QHash<QString, QString>& deLaEmpresa = bolsas[sinBlancosFinales(q.asString(0))];
            const QString nemo = sinBlancosFinales(q.asString(1));
            if (!deLaEmpresa.contains(nemo))
                deLaEmpresa.insert(nemo, q.asString(2).trimmed());
        }
        bolsas_ = std::move(bolsas);
    }
    // The holdings of a company come together: its exchanges are found once for them.
    MemoAccion& m = memoAccion();
    if (!m.bolsas || m.empresaBolsas != empresa) {
        static const QHash<QString, QString> ninguna;
        const auto deLaEmpresa = bolsas_->constFind(sinBlancosFinales(core::Trimmed(empresa)));
        m.empresaBolsas = empresa;
        m.bolsas = deLaEmpresa == bolsas_->cend() ? &ninguna : &*deLaEmpresa;
    }
    return m.bolsas->value(sinBlancosFinales(core::Trimmed(nemotecnico)));
}

B5ReadBody::Selection B5ReadBody::sharesSelection(const ReadRun& run) const {
    Selection out;
    QStringList partes;
    const QString with = fondosB1(run, fecha_, out.params);
    for (int parte = 1; parte <= 4; ++parte) {
        const bool b1 = parte <= 2;
        const bool nacional = parte == 2 || parte == 4;
        const QString sufijo = QString::number(parte);
        const generator::Scope s =
            generator::scopeOf(run.form.consolida, run.empresaUsuario, run.form.cartera, run.empresas,
                               run.carteras, QStringLiteral("a."), sufijo);
        const core::InList fondos =
            core::makeInList(QStringLiteral("fondo3_") + sufijo + QLatin1Char('_'), kFondosB5);
        const QString fecha = QStringLiteral(":Fecha") + sufijo;
        // Each part's columns under the row's names, in the row's order; the rest are the table's own.
        QHash<QString, QString> expresiones = {
            {QStringLiteral("Pais"), QStringLiteral("b.Pais")},
            {QStringLiteral("Moneda_Instrum"), QStringLiteral("b.Moneda")}};
        if (b1) {
            expresiones.insert(
                {{QStringLiteral("Moneda"), QStringLiteral("a.Moneda_Equiv")},
                 {QStringLiteral("Tipo"), QStringLiteral("'B1'")},
                 {QStringLiteral("Precio_Mdo"), QStringLiteral("0")},
                 {QStringLiteral("Valor_Mercado"), QStringLiteral("SUM(a.Valor_Final_MC)")},
                 {QStringLiteral("Valor_Final"), QStringLiteral("SUM(a.Valor_Final_MC)")},
                 {QStringLiteral("Unidades"), QStringLiteral("SUM(a.Valor_Nominal)")},
                 {QStringLiteral("Valor_Costo"), QStringLiteral("0")},
                 {QStringLiteral("Run_txt"), QStringLiteral("'0        '")},
                 {QStringLiteral("Dv_Run_txt"), QStringLiteral("' '")},
                 {QStringLiteral("Clasificacion_Riesgo"), QStringLiteral("a.Clasif_Riesgo_Cierre")},
                 {QStringLiteral("Unidades_en_Margen"), QStringLiteral("0")},
                 {QStringLiteral("Precio_Libro"), QStringLiteral("0")},
                 {QStringLiteral("Valor_Libro"), QStringLiteral("0")},
                 {QStringLiteral("Precio_Super"), QStringLiteral("0")},
                 {QStringLiteral("ACTIVO_RESPALDA_FONDO"), QStringLiteral("a.Tipo_Fondo")}});
            if (nacional)
                expresiones.insert(QStringLiteral("Dv_Rut_txt"), QStringLiteral("a.Dv_txt"));
            else
                expresiones.insert({{QStringLiteral("Rut_txt"), QStringLiteral("'0        '")},
                                    {QStringLiteral("Dv_Rut_txt"), QStringLiteral("' '")}});
        } else {
            expresiones.insert({{QStringLiteral("EMISOR"), QStringLiteral("'          '")},
                                {QStringLiteral("Tipo"), QStringLiteral("'B2'")},
                                {QStringLiteral("Dv_Rut_txt"), QStringLiteral("a.Dv_txt")},
                                {QStringLiteral("Clasificacion_Inversion"), QStringLiteral("' '")},
                                {QStringLiteral("Precio_Libro"), QStringLiteral("c.Valor_Libro")},
                                {QStringLiteral("Precio_Super"), QStringLiteral("c.Valor_Super")}});
        }
        QString sql = QStringLiteral("SELECT ") +
                      core::selectColumns(FilaAccion::table(), QStringLiteral("a."), expresiones);
        if (b1) {
            sql += QStringLiteral(" FROM fondos_b1 a, YQ_FIN_NEM_RVARI b WHERE ") +
                   (nacional ? QStringLiteral("a.Pais_Emisor = 'CL'")
                             : QStringLiteral("a.Pais_Emisor <> 'CL'")) +
                   QStringLiteral(" AND b.Codigo_Nemotecnico = a.Nemotecnico") +
                   (nacional ? participacionExtranjera(fecha + QStringLiteral("p")) : QString()) +
                   QStringLiteral(
                       " GROUP BY a.EMPRESA, a.CARTERA, b.Pais, a.Nemotecnico, a.Moneda_Equiv, b.Moneda, "
                       "a.Prohibicion,"
                       " a.Tipo_Fondo, a.Descripcion_Fondo, a.Nombre_Cartera, a.Activo_Margen, a.Instrumento,"
                       " a.Instrumento_Equiv, a.EMISOR, a.Serie, a.Clasif_Riesgo_Cierre, a.Relacionado,"
                       " a.Clasificacion_Inversion, a.Custodia") +
                   (nacional ? QStringLiteral(", a.Rut_txt, a.Dv_txt") : QString());
        } else {
            sql += QStringLiteral(
                       " FROM YQ_SUP_1835_B2 a, YQ_FIN_NEM_RVARI b, YQ_RES_VALORIZA_RV c WHERE "
                       "a.Fecha_Proceso = ") +
                   fecha +
                   (nacional ? QStringLiteral(" AND a.Pais = 'CL' AND a.Instrumento_Equiv IN ") + fondos.sql
                             : QStringLiteral(" AND a.Pais <> 'CL'")) +
                   QStringLiteral(
                       " AND b.Codigo_Nemotecnico = a.Nemotecnico AND c.Fecha_Cierre = a.Fecha_Proceso"
                       " AND c.Nemotecnico = a.Nemotecnico AND c.Cartera = a.Cartera AND c.Empresa = "
                       "a.Empresa") +
                   (nacional ? participacionExtranjera(fecha + QStringLiteral("p")) : QString()) + s.sql;
        }
        partes << sql;
        if (!b1) {
            out.params << s.params;
            if (nacional)
                out.params << fondos.params;
            out.params.append({fecha, core::ToQDate(fecha_)});
        }
        if (nacional)
            out.params.append({fecha + QStringLiteral("p"), core::ToQDate(fecha_)});
    }
    out.sql = with + partes.join(QStringLiteral(" UNION "));
    return out;
}

// The issuer's abbreviated trade name and the words of the ticker's description that tell it apart.
bool B5ReadBody::nombreEmisor(const QString& emisor, const QString& nemotecnico, const FilaRvari& fila,
                              ErrorList& errores, QString& nombre) {
    const QString& razon = memoAccion().razon.de(emisor, [&] { return nombreIdentidad(emisor, true); });
    if (razon.isEmpty()) {
        errores.Inserta_Errores(QStringLiteral("Datos Emisor : "),
                                QStringLiteral("No existe Razon Social, para Emisor ") + emisor);
        return false;
    }
    if (!fila.hay || fila.descripcionNula) {
        errores.Inserta_Errores(
            QStringLiteral("Datos Nemotécnico : "),
            QStringLiteral(" Error Nemotécnico ") + nemotecnico + QStringLiteral(" No Definido"));
        return false;
    }
    // Mostly the name of the holding before; else its key is built in a buffer kept from one holding
    // to the next, and most holdings only find it.
    MemoAccion::Nombre& ultimo = memoAccion().nombre;
    if (ultimo.hay && ultimo.razon == razon && ultimo.descripcion == fila.descripcion) {
        nombre = ultimo.nombre;
        return true;
    }
    claveNombre_.resize(0);
    claveNombre_ += razon;
    claveNombre_ += QChar(0x1f);
    claveNombre_ += fila.descripcion;
    nombre = leeUnaVez(nombres_, claveNombre_, [&] {
        return nombreEmisorB5(razon, fila.descripcion, [this](const QString& palabra) {
            return equivalencia(QStringLiteral("EMISORB5"), palabra);
        });
    });
    ultimo = MemoAccion::Nombre{true, razon, fila.descripcion, nombre};
    return true;
}

// The phases of a share or fund row, in order. Each returns false to leave the holding out, its
// error row written.
const B5ReadBody::FaseAccion B5ReadBody::kFasesAccion[] = {
    &B5ReadBody::runNacional,       &B5ReadBody::monedaDeFondoMutuo,   &B5ReadBody::tsaAccion,
    &B5ReadBody::instrumentoAccion, &B5ReadBody::valorCuota,           &B5ReadBody::precioBursatil,
    &B5ReadBody::bolsaYPresencia,   &B5ReadBody::emisorAccion,         &B5ReadBody::isinAccion,
    &B5ReadBody::paisAccion,        &B5ReadBody::motivoAccion,         &B5ReadBody::tipoDeFondo,
    &B5ReadBody::metodoYModelo,     &B5ReadBody::coberturaAccion,      &B5ReadBody::custodiaAccion,
    &B5ReadBody::filialYMatriz,     &B5ReadBody::fondoPrivado,         &B5ReadBody::datosDeFondo,
    &B5ReadBody::efectoAccion,      &B5ReadBody::simultaneaYSuscritas, &B5ReadBody::filaAccionClaves,
    &B5ReadBody::filaAccionValores,
};

bool B5ReadBody::deriveShares(const FilaAccion& r, ErrorList& errores) {
    Accion a{r,
             errores,
             r.EMPRESA.str(),
             r.CARTERA.str(),
             r.Nemotecnico.str(),
             r.Instrumento.str(),
             r.Instrumento_Equiv.str(),
             r.EMISOR.str(),
             r.Tipo.str(),
             r.Pais.str(),
             r.Serie.str()};
    tenencia(lote3_, errores, {a.nemo, a.emisorFila, a.instrumento, a.serie});
    a.metodo = hayMetodoEeff_ ? metodoEeff_ : QStringLiteral("VR");
    a.moneda = r.Moneda_Instrum;
    a.codigoMoneda = r.Moneda;
    a.run = r.Run_txt;
    a.dvRun = r.Dv_Run_txt;
    for (const FaseAccion fase : kFasesAccion) {
        if (!(this->*fase)(a)) {
            lote3_.actual() = B5SharesRow{};  // the next holding starts from an empty row, as after a write
            return false;
        }
    }
    return true;
}

// A national fund of file B1 (no share, no ADR): its currency and RUN from the ticker's master.
bool B5ReadBody::runNacional(Accion& a) {
    if (a.tipo != QLatin1String("B1") || core::Trimmed(a.paisFila) != QLatin1String("CL") ||
        isOneOf(a.instrumento, {u"ACC", u"ACCR", u"ACCOIND", u"ACCOIED", u"ADR", u"ADRN"}))
        return true;
    QString identidad, inst, ser, sector, pais, runCompleto, monedaNem;
    bool found = false;
    DM_Comun_Gestion().Datos_Nemotecnico(a.nemo, fecha_, identidad, inst, ser, sector, pais, runCompleto,
                                         monedaNem, found);
    a.moneda = monedaNem;
    if (core::Trimmed(runCompleto).isEmpty()) {
        a.errores.Inserta_Errores(QStringLiteral("Datos Instrumento : "),
                                  QStringLiteral(" No existe RUN,Instrumento ") + a.instrumento +
                                      QStringLiteral(" Nemotécnico :") + a.nemo);
        return false;
    }
    const qsizetype guion = runCompleto.indexOf(QLatin1Char('-'));
    QString numero = limpio(guion < 0 ? runCompleto : runCompleto.left(guion)).trimmed();
    if (numero.isEmpty())
        numero = QStringLiteral("0");
    a.run = QStringLiteral("%1").arg(numero.toLongLong(), 9, 10, QLatin1Char('0'));
    a.dvRun = guion < 0 ? QString() : limpio(runCompleto.mid(guion + 1, 1));
    return true;
}

// A mutual fund's currency as the supervisor codes its unit.
bool B5ReadBody::monedaDeFondoMutuo(Accion& a) {
    if (!isOneOf(a.instrumento, {u"CFM", u"CFMRF"}))
        return true;
    const QString& monedaFila = a.r.Moneda_Instrum;
    const QString unidad = leeUnaVez(unidadesMoneda_, monedaFila, [&] {
        QString tipoMoneda, descripcionMoneda, conversion;
        DM_Ayuda_Monedas().Datos_Moneda(monedaFila, tipoMoneda, descripcionMoneda, conversion);
        return conversion;
    });
    if (equivalenciaMem(Equiv::Moneda, unidad, a.codigoMoneda))
        return true;
    a.errores.Inserta_Errores(QStringLiteral("Equivalencia(SVS-1835): "),
                              QStringLiteral("No existe Código de Equivalencia Para Moneda ;") + monedaFila);
    return false;
}

// The TSA date as the statements bind it, built once.
const core::Params& B5ReadBody::fechaTsa() {
    if (!fechaTsa_)
        fechaTsa_ = core::Params{{QStringLiteral(":fecha"), core::ToQDate(core::DateOf(b5_.fechaTsa))}};
    return *fechaTsa_;
}

bool B5ReadBody::tsaAccion(Accion& a) {
    a.tsa =
        b5_.tsaCfm ||
        (puedeTener(QStringLiteral("SELECT d.Nemotecnico FROM YQ_SUP_TSA_INCLUYE t JOIN YQ_TRA_OMD_DET_RF d"
                                   " ON d.Empresa = t.Empresa AND d.Transaccion = t.Transaccion"
                                   " AND d.Folio_Interno = t.Folio_Interno AND d.Item_Omd = t.Item_Omd"
                                   " WHERE t.Fecha_Cierre = :fecha"),
                    a.nemo, fechaTsa()) &&
         DM_ComunInversiones().Existe_en_TSA(b5_.fechaTsa, QString(), QString(), QString(), 0, a.nemo,
                                             bProcesoTsa_, procesoTsa_));
    return true;
}

// The supervisor's instrument type and the ticker as reported. The type is the issuer's, the
// instrument's and the series': mostly those of the holding before.
bool B5ReadBody::instrumentoAccion(Accion& a) {
    MemoAccion::Instrumento& ultimo = memoAccion().instrumento;
    if (!ultimo.hay || ultimo.emisor != a.emisorFila || ultimo.instrumento != a.instrumento ||
        ultimo.serie != a.serie) {
        QString tipoEmisor, descripcion, paisDelEmisor, tipoB5;
        bool found = false;
        if (!a.emisorFila.isEmpty()) {
            identidades_.Tipo_Emisor_Mem(a.emisorFila, fecha_, tipoEmisor, descripcion, found);
            if (!found)
                tipoEmisor.clear();
            paisDelEmisor = paisEmisor(a.emisorFila);
        }
        if (!identidades_.Busca_Equivalencia_Instrum_Mem(kSvs, a.instrumento, tipoEmisor, fecha_,
                                                         core::Trimmed(a.serie), a.emisorFila, paisDelEmisor,
                                                         tipoB5))
            tipoB5 = equivalencia(QStringLiteral("B5"), a.instrumento);
        ultimo = MemoAccion::Instrumento{true, a.emisorFila, a.instrumento, a.serie, core::Trimmed(tipoB5)};
    }
    a.tipoB5 = ultimo.tipoB5;
    if (a.tipoB5.isEmpty()) {
        a.errores.Inserta_Errores(QStringLiteral(" Equiv.(SVS-1835): "),
                                  QStringLiteral("No existe Equiv.(\"B5\") Instrumento :") + a.instrumento);
        return false;
    }
    a.nemoReportado = a.nemo;
    const QString nemoB5 = equivalencia(QStringLiteral("B5"), a.nemo);
    if (!core::Trimmed(nemoB5).isEmpty())
        a.nemoReportado = nemoB5;
    return true;
}

// A fund's unit value (its currency's value for file B1's, the price file B2 chose otherwise); a
// share's historical cost; a private fund's book value.
bool B5ReadBody::valorCuota(Accion& a) {
    const FilaAccion& r = a.r;
    const ClaseTipo clase = memoAccion().clase.de(a.tipoB5, [&] { return claseDe(a.tipoB5); });
    if (clase.accion) {
        a.costo = r.Valor_Costo;
    } else if (a.tipo == QLatin1String("B1")) {
        bool hay = false;
        DM_Leer_Valor_Cambio().leer_valor_cambio2(a.codigoMoneda, a.codigoMoneda, QStringLiteral("BC"),
                                                  fecha_, a.valorCuota, hay);
        if (!hay) {
            a.errores.Inserta_Errores(QStringLiteral("Valor Cuota : "),
                                      QStringLiteral("No Existe Precio Moneda ") + a.codigoMoneda);
            return false;
        }
    } else {
        const QString modulo = QStringLiteral("ADVERTENCIA: Valor Cuota : ");
        const auto revisar = [&](double valor, const QString& falta) {
            a.valorCuota = valor;
            if (valor == 0)
                a.errores.Inserta_Errores(modulo, falta + a.nemo + QStringLiteral(" Revisar B2"));
        };
        if (!clase.fondoPConPrecio)
            revisar(r.Precio_Mdo, QStringLiteral("No Existe Valor Cuota o Precio Mercado para: "));
        else if (DM_Comun_Gestion().Precio_Rv(a.nemo, QStringLiteral("PRESENCIA"), fecha_) < 20)
            revisar(r.Precio_Libro, QStringLiteral("No Existe Precio Libro para: "));
        else
            revisar(r.Precio_Super, QStringLiteral("No Existe Precio Super para: "));
    }
    if (clase.fondoP)
        a.valorLibro = DM_Comun().Redondeo(0, r.Valor_Libro / 1000);
    return true;
}

// The closing price of the date in the portfolio's currency, and the units' worth at it.
bool B5ReadBody::precioBursatil(Accion& a) {
    double precio = 0;
    QString monedaPrecio;
    bool hay = false;
    if (const std::optional<PrecioCierre> cierre = precioCierre(a.nemo)) {
        hay = cierre->hay;
        precio = cierre->precio;
        monedaPrecio = cierre->moneda;
    } else {
        DM_ComunInversiones().Leer_Precios_Renta_Variable(a.nemo, fecha_, QStringLiteral("CIERRE"), precio,
                                                          monedaPrecio, hay);
    }
    if (!hay)
        return true;
    double convertido = 0;
    QString modulo, mensaje;
    bool ok = false;
    DM_Leer_Valor_Cambio().conversion_unidad_mon(monedaPrecio, monedaCartera_, QStringLiteral("BC"), fecha_,
                                                 precio, convertido, modulo, mensaje, ok);
    if (ok) {
        convertido = DM_Comun().Redondeo(0, convertido);
        a.precioUnitario = precio;
        a.valorBursatil = DM_Comun().Redondeo(0, a.r.Unidades * convertido / 1000);
    }
    return true;
}

// The exchange and the stock-market presence; without either the market values are none.
bool B5ReadBody::bolsaYPresencia(Accion& a) {
    std::optional<QString> bolsaLeida;
    const auto bolsaDeRv = [&] {
        if (!bolsaLeida)
            bolsaLeida = bolsaRv(a.empresa, a.nemo);
        return *bolsaLeida;
    };
    const auto sinMercado = [&] {
        a.presencia = QStringLiteral("ISRP");
        a.bolsa = QStringLiteral("NT");
        a.precioUnitario = a.valorBursatil = 0;
    };
    std::optional<QString> presenciaLeida;
    const auto clasificacionPresencia = [&] {
        if (!presenciaLeida)
            presenciaLeida = core::Trimmed(clasificacionNemrvar(a.nemo, reqPre_));
        return *presenciaLeida;
    };
    // The type's kind, told once: the rules below ask it several times.
    const ClaseTipo clase = memoAccion().clase.de(a.tipoB5, [&] { return claseDe(a.tipoB5); });
    const bool sinBolsa = clase.sinBolsa;
    const bool otroFondo = clase.otroFondo;
    const bool fondoP = clase.fondoP;
    const bool accion = clase.accion;
    if (sinBolsa) {
        a.bolsa = QStringLiteral("NT");
    } else {
        a.bolsa = bolsaDeRv();
        if (a.bolsa.isEmpty() && fondoP)
            a.bolsa = QStringLiteral("NT");
    }
    a.presencia = QStringLiteral("ISRP");
    if (a.bolsa != QLatin1String("NT")) {
        a.presencia = clasificacionPresencia();
        if (a.presencia.isEmpty())
            a.errores.Inserta_Errores(QStringLiteral("Generacion B5"),
                                      QStringLiteral("ADVERTENCIA, No se ha definido Clasificacion ") +
                                          core::Trimmed(reqPre_) + QStringLiteral(" para nemotecnico ") +
                                          a.nemo);
    }
    if (!otroFondo) {
        a.presencia = clasificacionPresencia();
        if (!a.presencia.isEmpty())
            a.bolsa = bolsaDeRv();
        else
            sinMercado();
    }
    if (fondoP && !a.presencia.isEmpty())
        a.presencia = DM_Comun_Gestion().Precio_Rv(a.nemo, QStringLiteral("PRESENCIA"), fecha_) < 20
                          ? QStringLiteral("CFIM")
                          : QStringLiteral("CFIV");
    if (!accion && !fondoP) {
        a.presencia = clasificacionPresencia();
        if (a.presencia.isEmpty() || a.presencia == QLatin1String("ISRP"))
            sinMercado();
    }
    const QString& nombreBolsa = memoAccion().nombreBolsa.de(a.bolsa, [&] {
        return leeUnaVez(nombresBolsa_, a.bolsa, [&] {
            double rut = 0;
            QString digito, nombre;
            DM_ComunInversiones().Valores_Identidad(a.bolsa, rut, digito, nombre);
            return nombre;
        });
    });
    if (a.bolsa == QLatin1String("NT") || core::Trimmed(nombreBolsa) == QLatin1String("NT"))
        a.precioUnitario = a.valorBursatil = 0;
    return true;
}

// The issuer (of file B2's rows, the ticker's master's) and the name the file gives it.
bool B5ReadBody::emisorAccion(Accion& a) {
    a.emisor = a.emisorFila;
    const FilaRvari& fila = filaRvari(a.nemo);
    if (a.tipo == QLatin1String("B2")) {
        if (!fila.hay || fila.identidadNula) {
            a.errores.Inserta_Errores(
                QStringLiteral("Datos Nemotécnico : "),
                QStringLiteral(" Error Nemotécnico ") + a.nemo + QStringLiteral(" No Definido"));
            return false;
        }
        a.emisor = core::Trimmed(fila.identidad);
    }
    return nombreEmisor(a.emisor, a.nemo, fila, a.errores, a.nombre);
}

// The ISIN, else the CUSIP, else the ticker; of a foreign ticker, the series when it is the ISIN.
bool B5ReadBody::isinAccion(Accion& a) {
    a.isin = equivalencia(QStringLiteral("ISIN"), a.nemo);
    if (a.isin.isEmpty())
        a.isin = equivalencia(QStringLiteral("CUSIP"), a.nemo);
    if (a.isin.isEmpty())
        a.isin = a.nemo;
    const QString& paisFila = a.paisFila;
    a.nacional = memoAccion().nacional.de(paisFila, [&] {
        return leeUnaVez(naciones_, paisFila, [&] { return DM_Paises().Nacion_Pais(paisFila); }) ==
               QLatin1String("N");
    });
    if (a.nacional)
        return true;
    if (serieRvEsIsin_ && !core::Trimmed(a.serie).isEmpty())
        a.isin = core::Trimmed(a.serie);
    if (a.isin.isEmpty()) {
        if (!noErrIsin_)
            a.errores.Inserta_Errores(
                QStringLiteral(" Equivalencia(SVS-1835): "),
                QStringLiteral("No existe Equivalencia(ISIN-CUSIP),Nemotecnico :") + a.nemo);
        a.isin = a.nemo;
    }
    return true;
}

bool B5ReadBody::paisAccion(Accion& a) {
    if (core::Trimmed(a.paisFila).isEmpty()) {
        a.errores.Inserta_Errores(QStringLiteral("Datos Nemotécnico: "),
                                  QStringLiteral("No existe pais, para Nemotécnico ") + a.nemo);
        return false;
    }
    if (equivalenciaMem(Equiv::Paises, a.paisFila, a.codigoPais))
        return true;
    a.errores.Inserta_Errores(
        QStringLiteral(" Equivalencia(SVS-1835): ,No existe Código de Equivalencia Para Pais :") + a.paisFila,
        QStringLiteral(" Nemotécnico :") + a.nemo);
    return false;
}

// File B2's rows take their classification from the ticker's investment motive; then the
// other-investment suffix and the national series.
bool B5ReadBody::motivoAccion(Accion& a) {
    a.clasificacion = a.r.Clasificacion_Inversion;
    if (a.tipo == QLatin1String("B2")) {
        if (puedeTener(QStringLiteral("SELECT b.Nemotecnico FROM YQ_TRA_OMD_MOTIVO m JOIN YQ_TRA_OMD_DET_RF b"
                                      " ON b.Empresa = m.Empresa AND b.Transaccion = m.Transaccion"
                                      " AND b.Folio_Interno = m.Folio_Interno AND b.Item_Omd = m.Item_Omd"
                                      " WHERE m.Transaccion = 'CRV'"),
                       a.nemo))
            a.motivo = Busca_Motivo_Inversion_RV(a.empresa, QStringLiteral("CRV"), a.nemo, fecha_);
        a.clasificacion = QStringLiteral("M");
        if (!core::Trimmed(a.motivo).isEmpty() &&
            !equivalenciaMem(Equiv::Motivo, a.motivo, a.clasificacion)) {
            a.errores.Inserta_Errores(QStringLiteral("Lectura : "),
                                      QStringLiteral("No existe Código de Equivalencia Para Motivo ;") +
                                          a.motivo + QStringLiteral(" Nemotecnico ") + a.nemo);
            return false;
        }
    }
    QString sufijo;
    if (equivalenciaMem(Equiv::OtrasInversionesNemo, a.nemo, sufijo))
        a.tipoB5 += sufijo;
    a.serieNacional = core::Trimmed(a.serie);
    equivalenciaMem(Equiv::NemSerie, a.nemo, a.serieNacional);
    return true;
}

bool B5ReadBody::tipoDeFondo(Accion& a) {
    if (a.tipoB5.startsWith(QLatin1String("ETF")) || a.tipoB5.startsWith(QLatin1String("ACE"))) {
        a.tipoFondo = QStringLiteral("AC");
        return true;
    }
    TdmComunInversiones& inv = DM_ComunInversiones();
    if (!inv.Determina_Objeto_Clasificado(empresaUsuario_, QStringLiteral("NEMRVAR"), a.nemo,
                                          QStringLiteral("TIPFON2202"), 0, false)) {
        a.errores.Inserta_Errores(
            QStringLiteral(" Clasificación (Nemotécnico R.V.): "),
            QStringLiteral("No existe Código de Clasificación : TIPFON2202 Asociado a Nemotécnico :") +
                a.nemo);
        return false;
    }
    QString nodo;
    inv.Determina_Descripcion_nodo(QStringLiteral("NEMRVAR"), a.nemo, QStringLiteral("TIPFON2202"), nodo);
    a.tipoFondo = nodo.left(2);
    return true;
}

// The portfolio's 'MODELO-RV' parameter, else its company's, else "NO". The parameters are the
// run's: the answer changes only with the portfolio or the company.
const QString& B5ReadBody::modeloRv(const QString& cartera, const QString& empresa) {
    if (!modeloCartera_ || modeloCartera_->cartera != cartera || modeloCartera_->empresa != empresa) {
        QString modelo = QStringLiteral("NO");
        if (!parametro(core::Trimmed(cartera), QStringLiteral("MODELO-RV"), modelo))
            parametro(core::Trimmed(empresa), QStringLiteral("MODELO-RV"), modelo);
        modeloCartera_ = ModeloCartera{cartera, empresa, modelo};
    }
    return modeloCartera_->modelo;
}

// The statements' method, the valuation model and the instrument's valuation criterion.
bool B5ReadBody::metodoYModelo(Accion& a) {
    if (!metodoCui(a.cartera, a.nemo).isEmpty())
        a.metodo = QStringLiteral("CUI");
    const QString metodoClasif =
        puedeTener(QStringLiteral("SELECT ELEMENTO FROM YQ_SYS_CLASIF_OBJ WHERE CODIGO_CLASIF = 'MCV_EEFF'"
                                  " AND OBJETO IN ('NEMOTECNIC', 'NEMRVAR')"),
                   core::Trim(a.nemo))
            ? DM_Comun().Metodo_Clasificacion(core::Trimmed(a.cartera), a.nemo)
            : QString();
    if (!metodoClasif.isEmpty())
        a.metodo = metodoClasif;
    a.modelo = modeloRv(a.cartera, a.empresa);
    a.criterio = QStringLiteral("VR");
    const std::optional<QString>& criterioInstrumento = memoAccion().criterio.de(a.instrumento, [&] {
        return leeUnaVez(criterios_, a.instrumento, [&] {
            QString nodo;
            return DM_ComunInversiones().Determina_Descripcion_nodo(QStringLiteral("INSTRUM"), a.instrumento,
                                                                    QStringLiteral("CRI-VALORI"), nodo)
                       ? std::optional<QString>(core::Trimmed(nodo))
                       : std::nullopt;
        });
    });
    if (criterioInstrumento)
        a.criterio = *criterioInstrumento;
    return true;
}

bool B5ReadBody::coberturaAccion(Accion& a) {
    a.cobertura = QStringLiteral("N");
    if (puedeTener(
            QStringLiteral("SELECT Nemotecnico FROM YQ_FIN_NEM_DATADI_UNI WHERE Tipo_Dato = 'TIPOCOB'"),
            core::Trim(a.nemo))) {
        a.cobertura = DM_Comun().Datos_Cobertura_Nemotecnico(a.nemo, core::Trimmed(a.cartera), fecha_);
        if (a.cobertura == QLatin1String("N"))
            a.cobertura = DM_Comun().Datos_Cobertura_Nemotecnico(a.nemo, QString(), fecha_);
    }
    a.cobertura = core::Trimmed(a.cobertura);
    return true;
}

bool B5ReadBody::custodiaAccion(Accion& a) {
    const QString custodia = a.r.Custodia.str();
    a.nombreCustodio =
        memoAccion().custodio.de(custodia, [&] { return custodio(custodia, QStringLiteral("J")); });
    a.riesgoPais = riesgoPaisCustodia(custodia, a.nemo, a.instrumento, a.errores);
    return true;
}

// The issuer's relation to the company (none for a mutual fund) and the parent's country.
bool B5ReadBody::filialYMatriz(Accion& a) {
    MemoAccion& m = memoAccion();
    a.filial = QStringLiteral("NA");
    if (a.instrumento != QLatin1String("CFM")) {
        const std::optional<QString>& relacion = m.relacion.de(a.emisor, [&] {
            return leeUnaVez(relaciones_, a.emisor, [&] {
                QString descripcion;
                bool hay = false;
                DM_Holding_Empresas().Descripcion_Relacion(a.emisor, descripcion, hay);
                return hay ? std::optional<QString>(descripcion) : std::nullopt;
            });
        });
        if (relacion)
            a.filial = *relacion;
    }
    a.paisMatriz = m.paisMatriz.de(a.paisFila, [&] { return limpio(a.paisFila.left(2)); });
    equivalenciaMem(Equiv::PaisMatriz, a.emisor, a.paisMatriz);
    return true;
}

// A private fund's tax number and name.
bool B5ReadBody::fondoPrivado(Accion& a) {
    a.conRutFondo = isOneOf(a.instrumentoEquiv, {u"CFIIEP", u"CFIIEPOIED", u"CFIPOIND"}) ||
                    isOneOf(a.instrumento, {u"CFIP", u"CFIIEPOIED"});
    if (!a.conRutFondo)
        return true;
    if (!core::Trimmed(a.run).isEmpty()) {
        a.rutFondo = core::Trimmed(a.run).toDouble();
        a.dvRutFondo = a.dvRun;
    }
    a.nombreFondo = filaRvari(a.nemo).descripcion;
    return true;
}

// An investment fund's underlying, segment and real-estate kind, from the ticker's extra data.
bool B5ReadBody::datosDeFondo(Accion& a) {
    a.segmento = a.instrumento == QLatin1String("ACC") ? QStringLiteral("AC") : QString();
    a.inmobiliario = QStringLiteral("NA");
    a.subyacente = QStringLiteral(" ");
    if (!a.instrumentoEquiv.startsWith(QLatin1String("CFI")))
        return true;
    const auto dato = [&](const QString& tipoDato, const QString& modulo, const QString& defecto) {
        QString v = datoAdicional(a.nemo, a.cartera, tipoDato);
        if (v.isEmpty())
            v = datoAdicional(a.nemo, QString(), tipoDato);
        if (v.isEmpty()) {
            a.errores.Inserta_Errores(
                modulo, QStringLiteral("No existe dato adicional  para el tipo de dato :") + a.nemo);
            v = defecto;
        }
        return v;
    };
    a.subyacente =
        dato(QStringLiteral("SUBYACB2"), QStringLiteral(" Subyacente (SUBYACB2) "), QStringLiteral(" "));
    a.segmento = dato(QStringLiteral("SEG-FONDO"), QStringLiteral(" Segmento de Fondo (SEG-FONDO)"),
                      QStringLiteral(" "));
    if (a.tipoFondo == QLatin1String("IN"))
        a.inmobiliario = dato(QStringLiteral("TIPO-INMOB"), QStringLiteral(" Tipo Inmobiliario (TIPO-INMOB)"),
                              QStringLiteral("NA"));
    return true;
}

bool B5ReadBody::efectoAccion(Accion& a) {
    MemoAccion& m = memoAccion();
    const std::array<const QString*, 6> clave{&a.empresa,     &a.cartera, &a.emisorFila,
                                              &a.instrumento, &a.serie,   &a.motivo};
    if (!m.efecto || !std::equal(clave.begin(), clave.end(), m.claveEfecto.begin(), m.claveEfecto.end(),
                                 [](const QString* de, const QString& kept) { return *de == kept; })) {
        std::transform(clave.begin(), clave.end(), m.claveEfecto.begin(),
                       [](const QString* de) { return *de; });
        m.efecto = efectoPatrimonio(a.empresa, a.cartera, a.emisorFila, a.instrumento, a.serie, a.motivo);
    }
    return aplicaEfecto(*m.efecto, a.cartera, a.errores, a.efecto);
}

// The simultaneous-operation mark and the fund's subscribed units.
bool B5ReadBody::simultaneaYSuscritas(Accion& a) {
    a.simultanea = datoAdicional(a.nemoReportado, a.cartera, QStringLiteral("SIMULTANEA"));
    if (a.simultanea.isEmpty())
        a.simultanea = QStringLiteral("NVS");
    if (!puedeTener(QStringLiteral("SELECT NEMOTECNICO FROM YQ_FIN_SUSCRITAS"), a.nemo))
        return true;
    core::Query q = db().query();
    q.prepare(QStringLiteral(
        "SELECT MONTO_SUSCRITO FROM YQ_FIN_SUSCRITAS a WHERE a.NEMOTECNICO = :nemo AND a.FECHA_VIGENCIA ="
        " (SELECT MAX(b.FECHA_VIGENCIA) FROM YQ_FIN_SUSCRITAS b WHERE b.NEMOTECNICO = a.NEMOTECNICO)"));
    q.bind(QStringLiteral(":nemo"), a.nemo);
    q.exec();
    if (q.next())
        a.suscritas = q.asDouble(0);
    return true;
}

// The row's keys, codes and names. The columns the holdings mostly share are cleaned once while
// they repeat.
bool B5ReadBody::filaAccionClaves(Accion& a) {
    const FilaAccion& r = a.r;
    B5SharesRow& o = lote3_.actual();
    MemoAccion& m = memoAccion();
    const auto corte = [&](Repetido columna, const QString& text, int n) -> const QString& {
        return m.cortes[static_cast<std::size_t>(columna)].de(text, [&] { return corto(text, n); });
    };
    o.EMPRESA = corte(Repetido::Empresa, a.empresa, 10);
    o.CARTERA = core::Cut(a.cartera, 10);
    o.FECHA_PROCESO = fecha_;
    o.TIPO_INSTRUMENTO = core::Cut(a.tipoB5, 10);
    o.PAIS = corte(Repetido::Pais, a.paisFila, 10);
    o.PAIS_EQUIV = corte(Repetido::PaisEquiv, a.codigoPais, 2);
    o.BOLSA = core::Cut(a.bolsa, 20);
    o.EMISOR = corte(Repetido::Emisor, a.emisor, 10);
    o.NOMBRE_EMISOR = m.cortes[static_cast<std::size_t>(Repetido::NombreEmisor)].de(
        a.nombre, [&] { return limpio(a.nombre).left(60); });
    const QString nemotecnico = corto(a.nemoReportado, 30);
    o.NEMOTECNICO = nemotecnico;
    // Without an ISIN or CUSIP the code is the ticker, cleaned once for both.
    o.ISIN_CUSIP = core::SameText(a.isin, a.nemoReportado) ? nemotecnico : corto(a.isin, 30);
    o.MONEDA = corte(Repetido::Moneda, a.moneda, 15);
    o.MONEDA_EQUIV = corte(Repetido::MonedaEquiv, a.codigoMoneda, 15);
    o.PROHIBICION = corte(Repetido::Prohibicion, r.Prohibicion, 1);
    o.ACTIVO_MARGEN = m.cortes[static_cast<std::size_t>(Repetido::ActivoMargen)].de(
        r.Activo_Margen, [&] { return activoMargen(r.Activo_Margen); });
    o.TIPO_FONDO = core::Cut(a.tipoFondo, 5);
    o.ACTIVO_RESPALDA_FONDO = corte(Repetido::RespaldaFondo, r.ACTIVO_RESPALDA_FONDO, 5);
    o.DESCRIPCION_FONDO = corte(Repetido::DescripcionFondo, r.Descripcion_Fondo, 30);
    o.NOMBRE_CARTERA = corte(Repetido::NombreCartera, r.Nombre_Cartera, 30);
    o.INGRESO = QStringLiteral("N");
    o.RUT_TXT = core::Cut(r.Rut_txt.str(), 9);
    o.DV_RUT_TXT = core::Cut(r.Dv_Rut_txt.str(), 1);
    if (!a.conRutFondo) {
        o.RUN_TXT = core::Cut(a.run, 9);
        o.DV_RUN_TXT = core::Cut(a.dvRun, 1);
    }
    if (serieRvEsIsin_)
        o.SERIE = QString();
    else
        o.SERIE = core::Cut(a.nacional ? a.serieNacional : a.serie, 30);
    o.CLASIFICACION_RIESGO = core::Cut(r.Clasificacion_Riesgo.str(), 15);
    o.RELACIONADO = core::Cut(r.Relacionado.str(), 2);
    o.CLASIFICACION_INVERSION = core::Cut(a.clasificacion, 1);
    return true;
}

// The row's units, values and what the phases settled.
bool B5ReadBody::filaAccionValores(Accion& a) {
    const FilaAccion& r = a.r;
    B5SharesRow& o = lote3_.actual();
    o.UNIDADES = r.Unidades;
    o.PRESENCIA_BURSATIL = core::Cut(a.presencia, 10);
    o.VALOR_BURSATIL_UNI = a.precioUnitario;
    o.VALOR_LIBRO = a.valorLibro;
    o.VALOR_BURSATIL = a.valorBursatil;
    o.COSTO_HISTORICO = a.costo;
    o.VALOR_CUOTA = a.valorCuota;
    o.VALOR_MERCADO = r.Valor_Mercado;
    o.VALOR_FINAL = r.Valor_Final;
    o.UNIDADES_MARGEN = r.Unidades_en_Margen;
    o.TSA = a.tsa ? QStringLiteral("SI") : QStringLiteral("NO");
    o.METOD_CLASIF_VALORIZ_EEFF = core::Cut(a.metodo, 6);
    o.MODELO_VALORACION = core::Cut(a.modelo, 4);
    o.MODELO_PROPIO_DETERIORO = QStringLiteral("NO");
    o.FILIAL_COLIGADA = core::Cut(a.filial, 2);
    o.CRITERIO_VALORIZACION = core::Cut(a.criterio, 2);
    o.COBERTURA = core::Cut(a.cobertura, 5);
    o.CUSTODIADO = QStringLiteral("S");
    o.NOMBRE_CUSTODIO = core::Cut(a.nombreCustodio, 60);
    o.CLASIF_RIESGO_PAIS = core::Cut(a.riesgoPais, 4);
    o.REGULADOR = core::Cut(regulador(a.emisor, a.instrumento), 40);
    o.PAIS_MATRIZ = core::Cut(a.paisMatriz, 2);
    o.RUT_FONDO_P = a.rutFondo;
    o.DV_RUT_FONDO_P = core::Cut(a.dvRutFondo, 1);
    o.NOMBRE_FONDO_P = core::Cut(a.nombreFondo, 30);
    o.SEGMENTO_FONDO = core::Cut(a.segmento, 2);
    o.TIPO_INMOBILIARIO = core::Cut(a.inmobiliario, 2);
    o.SUBYACENTE = core::Cut(a.subyacente, 10);
    o.CUOTAS_SUSCRITAS = a.suscritas;
    o.PORCENTAJE_PARTICIPACION = a.suscritas > 0 ? r.Unidades / a.suscritas * 100 : 0;
    o.EFECTO_PATRIMONIO = core::Cut(a.efecto, 2);
    o.SIMULTANEA = core::Cut(a.simultanea, 3);
    return true;
}

}  // namespace circular1835::b5
