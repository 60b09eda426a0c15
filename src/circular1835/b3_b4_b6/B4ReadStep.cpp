// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b3_b4_b6/B4ReadStep.h"

#include <QDate>
#include <cmath>
#include <optional>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/CountedSelection.h"
#include "circular1835/RowRefusal.h"
#include "circular1835/WorkRowReadBody.h"
#include "circular1835/b1/B1Run.h"
#include "circular1835/b3_b4_b6/B4WorkRow.h"
#include "generator/GeneratorWriteStep.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "session/lookups/DM_Carteras.h"

namespace circular1835 {

namespace {

const QString kSvs = QStringLiteral("SVS-1835");
const QString kProceso = QStringLiteral("CIR1835-B4");

// A property is skipped when it has no book values and the report of them is off.
using refusal::Refusal;
using refusal::Skip;

struct Selection {
    QString sql;
    core::Params params;
};

// The properties held under financial leasing (with their valuation result) and those held
// directly (without a folio), both in force at the date and of an instrument the file reports.
Selection selectionB4(const ReadRun& run) {
    Selection s;
    const QDate fecha = core::ToQDate(run.form.fechaProceso);
    QStringList parts;
    for (int part = 0; part < 2; ++part) {
        const bool leasing = part == 0;
        const QString n = QString::number(part + 1);
        const auto p = [&n](const char* name) { return QStringLiteral(":") + QLatin1String(name) + n; };
        const generator::Scope scope = generator::scopeOf(run.form.consolida, run.empresaUsuario, run.form.cartera,
                                                          run.empresas, run.carteras, QStringLiteral("a."), n);
        QString sql = QStringLiteral("SELECT a.*, '%1' AS Leasing FROM YQ_SUP_BRAIZ a")
                          .arg(leasing ? QStringLiteral("SI") : QStringLiteral("NO"));
        if (leasing) {
            sql += QStringLiteral(" JOIN YQ_RES_MERCADO b ON b.Fecha_Cierre = ") + p("fcierre") +
                   QStringLiteral(" AND b.Comprometido <> 'I' AND b.Empresa = a.Empresa AND b.Transaccion = a.Transaccion"
                                  " AND b.Folio_Interno = a.Folio_Interno AND b.Item_Omd = a.Item_Omd");
            s.params.append({p("fcierre"), fecha});
        }
        sql += QStringLiteral(" WHERE a.Fecha_Desde <= ") + p("fdesde") + QStringLiteral(" AND (a.Fecha_Hasta >= ") +
               p("fhasta") + QStringLiteral(" OR a.Fecha_Hasta IS NULL)") + scope.sql +
               QStringLiteral(" AND EXISTS (SELECT 1 FROM YQ_SYS_EQUIVALEN c WHERE c.Codigo_Sistema = a.Tipo_Instrumento"
                              " AND c.Codigo_Objeto = 'INSTRUM' AND c.Codigo_Proceso = 'SVS-1835' AND c.Fecha_Desde <= ") +
               p("cdesde") + QStringLiteral(" AND (c.Fecha_Hasta IS NULL OR c.Fecha_Hasta >= ") + p("chasta") +
               QStringLiteral(")") +
               (leasing ? QStringLiteral(" AND c.Codigo_Equiv = 'CLEAS')")
                        : QStringLiteral(" AND c.Codigo_Equiv IN ('BZ', 'BZOIND'))"
                                         " AND (a.Folio_Interno = ' ' OR a.Folio_Interno = '' OR a.Folio_Interno IS NULL)"));
        for (const char* name : {"fdesde", "fhasta", "cdesde", "chasta"}) s.params.append({p(name), fecha});
        s.params << scope.params;
        parts << sql;
    }
    s.sql = parts.join(QStringLiteral(" UNION "));
    return s;
}

class B4ReadBody : public WorkRowReadBody<B4WorkRow> {
  public:
    explicit B4ReadBody(const B4Inputs& b4) : b4_(b4) {}

    bool accepts(const ReadRun& run, generator::Control& foco) override;
    void setUp(const ReadRun& run) override;
    int count(const ReadRun& run) override;
    void open(const ReadRun&, core::Query& q) override { filas_.handTo(q); }
    bool nextRow(const ReadRun&, core::Query& q) override { return filas_.nextIn(q); }
    void tearDown(const ReadRun&) override { filas_.close(); }
    bool derive(const core::Query& row, ErrorList& errores) override;

  private:
    // The register's values of the property being read.
    struct Holding {
        bool leasing = false;
        QString empresa, cartera, rol, transaccion, folio, uso, destino, moneda, pais, instrumento, comuna, ciudad;
        QString obra;
        double item = 0;
        TDateTime fechaDesde = 0;
    };
    struct Appraisals {
        double t1 = 0, t2 = 0;        // converted in Chile
        double raw1 = 0, raw2 = 0;    // as registered
    };

    QString limpio(const QString& text) const { return DM_Comun().ValidaCaracteresCirculares(text); }
    QString equivalencia(const QString& objeto, const QString& sistema) const {
        QString valor;
        bool found = false;
        DM_FuncionesMemory().Busca_Equivalencia_Mem(kSvs, objeto, sistema.trimmed(), fecha_, valor, found);
        return found ? valor.trimmed() : QString();
    }
    // The statement of the property's rows: its portfolio, roll and register period (:cartera, :rol,
    // :desde) and the process date as :f1 .. :f<fechas> bound; the caller binds the rest and runs it.
    core::Query& porPropiedad(const QString& sql, const Holding& h, int fechas);
    std::optional<QString> descripcionGeo(const QString& codigo);
    double contratos(const Holding& h);
    void valores(const Holding& h, double& book);
    Appraisals tasaciones(const Holding& h, ErrorList& errores);
    double tasacionConvertida(double raw, const QString& moneda);
    void vidaUtil(const Holding& h, const core::Query& r, ErrorList& errores);
    double archivoB1(const Holding& h);
    void comunaCiudad(const Holding& h);
    void clasificacion(const Holding& h);
    void derivation(const core::Query& r, ErrorList& errores);  // throws Refusal, Skip

    const B4Inputs& b4_;
    TDateTime fecha_ = 0;
    QString empresaUsuario_;
    QString monedaCartera_;
    bool reportaSinValores_ = false;
    B1Statements sentencias_;
    CountedSelection filas_;
};

bool B4ReadBody::accepts(const ReadRun& run, generator::Control&) {
    empresaUsuario_ = run.empresaUsuario.trimmed();
    fecha_ = run.form.fechaProceso;
    // The portfolio's currency: target of every conversion and rounding of the run.
    QString cartera = run.form.cartera.trimmed();
    QString empresa = empresaUsuario_;
    if (run.form.consolida) {
        cartera = DM_ComunInversiones().Determina_Cartera_Pid(empresaUsuario_, double(run.pid));
        empresa.clear();
    }
    QString descripcion, identidad, prorrateo;
    bool found = false;
    monedaCartera_.clear();
    DM_Carteras().Leer_Cartera(empresa, cartera, descripcion, identidad, monedaCartera_, prorrateo, found);
    monedaCartera_ = monedaCartera_.trimmed();

    if (b4_.obrasEnConstruccion) {
        DM_Comun().Graba_param_proceso(kProceso, QStringLiteral("MARCA_OC"), QStringLiteral("MARCADO"));
    } else {
        DM_Comun().Elimina_Param_proceso2(kProceso, QStringLiteral("MARCA_OC"));
    }
    QString valor;
    reportaSinValores_ = DM_Comun().Busca_param_proceso(kProceso, QStringLiteral("ERRORVIGBZ"), valor) &&
                         valor.trimmed().toUpper() == QLatin1String("SI");
    return true;
}

void B4ReadBody::setUp(const ReadRun&) { DM_FuncionesMemory().Carga_Valores_Equivalencia(fecha_); }

int B4ReadBody::count(const ReadRun& run) {
    const Selection s = selectionB4(run);
    return filas_.open(s.sql, s.params);
}

bool B4ReadBody::derive(const core::Query& row, ErrorList& errores) {
    row_.reset();
    errores.setHolding(QString(), QString(), row.asString(QStringLiteral("Tipo_Instrumento")).trimmed(), QString());
    return refusal::derivesRow(errores, [&] { derivation(row, errores); });
}

core::Query& B4ReadBody::porPropiedad(const QString& sql, const Holding& h, int fechas) {
    core::Query& q = sentencias_.consulta(sql);
    q.bind(QStringLiteral(":cartera"), h.cartera);
    q.bind(QStringLiteral(":rol"), h.rol);
    q.bindDate(QStringLiteral(":desde"), h.fechaDesde);
    for (int i = 1; i <= fechas; ++i) q.bindDate(QStringLiteral(":f") + QString::number(i), fecha_);
    return q;
}

// The lease contracts in force: per leased unit its latest version, summed by currency and
// converted to UF (a currency without its value adds nothing).
double B4ReadBody::contratos(const Holding& h) {
    core::Query& q = porPropiedad(QStringLiteral(
        "SELECT k.Moneda, SUM(k.Monto_Contrato) FROM YQ_SUP_BRAIZ_CONTRATO k WHERE k.Cartera = :cartera"
        " AND k.Rol = :rol AND k.Fecha_Desde = :desde AND k.Fecha_Desde_Con <= :f1"
        " AND (k.Fecha_Hasta_Con >= :f2 OR k.Fecha_Hasta_Con IS NULL)"
        " AND k.Fecha_Desde_Con = (SELECT MAX(m.Fecha_Desde_Con) FROM YQ_SUP_BRAIZ_CONTRATO m"
        " WHERE m.Cartera = k.Cartera AND m.Rol = k.Rol AND m.Fecha_Desde = k.Fecha_Desde"
        " AND (m.Unidad = k.Unidad OR (m.Unidad IS NULL AND k.Unidad IS NULL))"
        " AND m.Fecha_Desde_Con <= :f3 AND (m.Fecha_Hasta_Con >= :f4 OR m.Fecha_Hasta_Con IS NULL))"
        " GROUP BY k.Moneda"),
                                  h, 4);
    q.exec();
    double total = 0;
    while (q.next()) {
        double uf = 0;
        QString modulo, texto;
        bool ok = false;
        DM_Leer_Valor_Cambio().conversion_unidad_mon(q.asString(0).trimmed(), QStringLiteral("UF"), QStringLiteral("BC"),
                                                     fecha_, q.asDouble(1), uf, modulo, texto, ok);
        if (ok) total += uf;
    }
    return total;
}

// The book values in force; none: left out (listed only when the company asks for it).
void B4ReadBody::valores(const Holding& h, double& book) {
    core::Query& q = porPropiedad(QStringLiteral(
        "SELECT Costo_Actualizado, Depreciacion_Acumu, Valor_Contable, Iva_Credito, Copropietaria, Prohibicion_Gravamen"
        " FROM YQ_SUP_BRAIZ_DAT WHERE Cartera = :cartera AND Rol = :rol AND Fecha_Desde >= :desde"
        " AND Fecha_Vigencia >= :f1 ORDER BY Fecha_Vigencia, Fecha_Desde DESC"),
                                  h, 1);
    q.exec();
    if (!q.next() || q.isNull(0)) {
        if (reportaSinValores_) {
            throw Refusal{QStringLiteral(" Valores Bienes Raíces: "), QStringLiteral("No existen Valores Contables : Rol :") + h.rol};
        }
        throw Skip{};
    }
    row_.Costo_Actualizado = std::trunc(q.asDouble(0));
    row_.Depreciacion_Acumu = std::trunc(q.asDouble(1));
    book = q.asDouble(2) + q.asDouble(3);
    row_.Copropietaria = q.asDouble(4);
    const QString prohibicion = q.asString(5).trimmed();
    row_.Prohibicion_Gravamen = prohibicion.isEmpty() ? QStringLiteral("N") : prohibicion;
}

// An appraisal of a property in Chile in the portfolio's currency, rounded by its rule.
double B4ReadBody::tasacionConvertida(double raw, const QString& moneda) {
    double valor = 0;
    QString modulo, texto;
    bool ok = false;
    DM_Leer_Valor_Cambio().conversion_unidad_mon(moneda, monedaCartera_, QStringLiteral("BC"), fecha_, raw, valor, modulo,
                                                 texto, ok);
    if (!ok) throw Refusal{modulo, texto};
    return DM_Comun().redondeo_moneda(monedaCartera_, valor, fecha_);
}

// The appraisals in force (of a property under construction only when the window asks for them).
B4ReadBody::Appraisals B4ReadBody::tasaciones(const Holding& h, ErrorList& errores) {
    Appraisals a;
    if (h.obra != QLatin1String("N") && !b4_.obrasEnConstruccion) return a;
    core::Query& q = porPropiedad(QStringLiteral(
        "SELECT Tasacion_1, Tasacion_2, Nombre_Tasador_1, Nombre_Tasador_2, Fecha_Tasacion_1, Fecha_Tasacion_2"
        " FROM YQ_SUP_BRAIZ_TAS WHERE Cartera = :cartera AND Rol = :rol AND Fecha_Desde_Master = :desde"
        " AND Fecha_Desde <= :f1 AND (Fecha_Hasta >= :f2 OR Fecha_Hasta IS NULL) ORDER BY Fecha_Desde DESC"),
                                  h, 2);
    q.exec();
    const bool noHabitacional = h.destino == QLatin1String("NH");
    if (!q.next() || q.isNull(0)) {
        if (noHabitacional) {
            if (h.obra == QLatin1String("N")) {
                errores.Inserta_Errores(QStringLiteral(" Tasación Bienes Raíces: "),
                                        QStringLiteral("No existe Tasación Vigente : Rol :") + h.rol);
            } else {
                errores.Inserta_Errores(QStringLiteral("ADVERTENCIA, Tasación Bienes Raíces: "),
                                        QStringLiteral("ADVERTENCIA, Obra en Construccion, No existe Tasación Vigente : Rol :") +
                                            h.rol);
            }
        }
        return a;
    }
    if (h.moneda.isEmpty()) {
        if (noHabitacional) {
            throw Refusal{QStringLiteral("Moneda Bien Raiz"), QStringLiteral("No Existe Moneda Bien Raíz  Cartera :") +
                                                                  h.cartera + QStringLiteral(" Rol :") + h.rol};
        }
        return a;
    }
    const bool chile = h.pais == QLatin1String("CL");
    a.raw1 = q.asDouble(0);
    a.t1 = chile ? tasacionConvertida(a.raw1, h.moneda) : a.raw1;
    row_.Nombre_Tasador_1 = limpio(q.asString(2).trimmed().left(40));
    row_.Fecha_Tasacion_1 = q.asDate(4);
    a.raw2 = q.asDouble(1);
    if (a.raw2 != 0) {
        a.t2 = chile ? tasacionConvertida(a.raw2, h.moneda) : a.raw2;
        row_.Nombre_Tasador_2 = limpio(q.asString(3).trimmed().left(40));
        row_.Fecha_Tasacion_2 = q.asDate(5);
        const TDateTime ultima = std::max(row_.Fecha_Tasacion_1, row_.Fecha_Tasacion_2);
        // Months of 365/12 days.
        if ((fecha_ - ultima) / (365.0 / 12.0) > 22) {
            errores.Inserta_Errores(QStringLiteral("Plazo Tasación Bien Raiz"),
                                    QStringLiteral("ADVERTENCIA : Plazo próximo a vencer, Fecha Tasacion ") +
                                        core::ToQDate(ultima).toString(QStringLiteral("dd/MM/yyyy")) +
                                        QStringLiteral(" Cartera :") + h.cartera + QStringLiteral(" Rol :") + h.rol);
        }
    } else {
        a.raw2 = 0;
    }
    return a;
}

void B4ReadBody::vidaUtil(const Holding& h, const core::Query& r, ErrorList& errores) {
    const int meses = int(std::rint(r.asDouble(QStringLiteral("Plazo_Vida_Util"))));  // halves to even
    if (meses <= 0) {
        errores.Inserta_Errores(QStringLiteral(" Archivo B4 : "),
                                QStringLiteral("Plazo vida util en cero en mantenedor de BBRR,  Rol :") + h.rol);
    }
    const TDateTime fin = DM_ComunInversiones().AgregaMeses(r.asDate(QStringLiteral("Fecha_de_Compra")), meses);
    row_.PLAZO_VIDA_UTIL = fin >= fecha_ ? std::rint((fin - fecha_) / 30.44) : 0;
    if (row_.Terreno == QLatin1String("S")) row_.PLAZO_VIDA_UTIL = 0;
}

// The B1 work row of a leased property: its final value, ticker and remaining lease term.
double B4ReadBody::archivoB1(const Holding& h) {
    core::Query& q = sentencias_.consulta(QStringLiteral(
        "SELECT Valor_Final_MC, Nemotecnico_Txt, SALDO_PLAZO_CONTRATO FROM YQ_SUP_1835_B1 WHERE FECHA_PROCESO = :fecha"
        " AND Empresa = :empresa AND Cartera = :cartera AND Transaccion = :transaccion AND Folio_Interno = :folio"
        " AND Item_OMD = :item"));
    q.bindDate(QStringLiteral(":fecha"), fecha_);
    q.bind(QStringLiteral(":empresa"), h.empresa);
    q.bind(QStringLiteral(":cartera"), h.cartera);
    q.bind(QStringLiteral(":transaccion"), h.transaccion);
    q.bind(QStringLiteral(":folio"), h.folio);
    q.bind(QStringLiteral(":item"), h.item);
    q.exec();
    if (!q.next() || q.isNull(0)) {
        throw Refusal{QStringLiteral(" Archivo B1 : "), QStringLiteral("No existen Datos en Archivo B1 : Rol :") + h.rol +
                                                           QStringLiteral(" Folio :") + h.folio + QStringLiteral(" Item :") +
                                                           QString::number(h.item)};
    }
    row_.SALDO_PLAZO_ARRIENDO = std::max(0.0, q.asDouble(2));
    row_.Nemotecnico_txt = q.asString(1);
    return q.asDouble(0);
}

std::optional<QString> B4ReadBody::descripcionGeo(const QString& codigo) {
    core::Query& q = sentencias_.consulta(
        QStringLiteral("SELECT DESCRIPCION FROM YQ_SYS_DESC_GEO WHERE COD_DESC_DIVISION = :codigo"));
    q.bind(QStringLiteral(":codigo"), codigo);
    q.exec();
    if (!q.next()) return std::nullopt;
    return q.asString(0).trimmed();
}

void B4ReadBody::comunaCiudad(const Holding& h) {
    const QString ubicado = QStringLiteral(" Rol :") + h.rol + QStringLiteral(" Folio :") + h.folio +
                            QStringLiteral(" Item :") + QString::number(h.item);
    if (h.comuna.isEmpty()) {
        throw Refusal{QStringLiteral("Datos Adicionales : "), QStringLiteral("Código de Comuna No Ingresado :") + ubicado};
    }
    if (h.ciudad.isEmpty()) {
        throw Refusal{QStringLiteral("Datos Adicionales : "), QStringLiteral("Código de Ciudad No Ingresado :") + ubicado};
    }
    if (h.pais != QLatin1String("CL")) return;
    if (!descripcionGeo(h.comuna)) {
        throw Refusal{QStringLiteral("Código Sistema : "),
                      QStringLiteral("No Existe Descripción para Código de Comuna :") + h.comuna + ubicado};
    }
    const QString comuna = equivalencia(QStringLiteral("COMUNA"), h.comuna);
    if (comuna.isEmpty()) {
        throw Refusal{QStringLiteral(" Archivo B4 "),
                      QStringLiteral("No existe Código de Equivalencia Para Objeto Equivalencia: COMUNA, Codigo Proceso: "
                                     "SVS-1835,  Codigo en Sistema: ") +
                          h.comuna + QStringLiteral(" Rol :") + h.rol};
    }
    row_.Comuna = limpio(comuna.left(30));
    const std::optional<QString> ciudad = descripcionGeo(h.ciudad);
    if (!ciudad) {
        throw Refusal{QStringLiteral("Código Sistema : "),
                      QStringLiteral("No Existe Descripción para Código de Ciudad :") + h.ciudad + ubicado};
    }
    row_.Ciudad = limpio(ciudad->left(30));
}

// The fund the property backs: the portfolio's unit-linked class, else its group.
void B4ReadBody::clasificacion(const Holding& h) {
    for (const char* const codigo : {"CLAFON-132", "GRUPO"}) {
        const QString clasif = QString::fromLatin1(codigo);
        core::Query& q = sentencias_.consulta(QStringLiteral(
            "SELECT c.DESCRIPCION, b.DESCRIPCION_NODO, c.TIPO_CARTERA FROM YQ_SYS_CLASIF_OBJ a"
            " JOIN YQ_SYS_EST_CLA b ON a.CODIGO_CLASIF = b.CODIGO_OBJETO AND a.NODO = b.NODO"
            " JOIN YQ_FIN_CARTERAS c ON c.COD_EMPRESA = :empresa AND c.COD_CARTERA = :cartera"
            " WHERE a.OBJETO = 'CARTERA' AND a.ELEMENTO = :elemento AND a.CODIGO_CLASIF = :clasif"));
        q.bind(QStringLiteral(":empresa"), empresaUsuario_);
        q.bind(QStringLiteral(":cartera"), h.cartera);
        q.bind(QStringLiteral(":elemento"), h.cartera);
        q.bind(QStringLiteral(":clasif"), clasif);
        q.exec();
        if (!q.next()) continue;
        const QString descripcion = q.asString(0).trimmed();
        const QString nodo = q.asString(1).trimmed();
        if (clasif == QLatin1String("CLAFON-132")) {
            row_.Tipo_fondo = limpio(nodo.left(4));
            row_.descripcion_fondo = limpio(descripcion.left(30));
            row_.nombre_cartera = QStringLiteral("NO APLICA");
        } else {
            row_.Tipo_fondo = nodo == QLatin1String("VIDA") ? QStringLiteral("VIDA") : QStringLiteral("GRAL");
            row_.descripcion_fondo = QStringLiteral("NO APLICA");
            row_.nombre_cartera = q.asString(2).trimmed() == QLatin1String("SUBCAR") ? limpio(descripcion.left(30))
                                                                                      : QStringLiteral("NO APLICA");
        }
        return;
    }
    throw Refusal{QStringLiteral("Clasificacion Cartera (CLAFON-132/GRUPO) : "),
                  QStringLiteral("No Existe Clasificacion de cartera ;") + h.cartera};
}

void B4ReadBody::derivation(const core::Query& r, ErrorList& errores) {
    const auto texto = [&r](const char* column) { return r.asString(QLatin1String(column)).trimmed(); };
    Holding h;
    h.leasing = texto("Leasing") == QLatin1String("SI");
    h.empresa = texto("Empresa");
    h.cartera = texto("Cartera");
    h.rol = texto("Rol");
    h.transaccion = texto("Transaccion");
    h.folio = texto("Folio_Interno");
    h.item = r.asDouble(QStringLiteral("Item_Omd"));
    h.uso = texto("Uso");
    h.destino = texto("Destino");
    h.moneda = texto("Moneda_Braiz");
    h.pais = texto("Pais");
    h.instrumento = texto("Tipo_Instrumento");
    h.comuna = texto("Comuna");
    h.ciudad = texto("Ciudad");
    h.obra = texto("Obra_en_Construcci");
    h.fechaDesde = r.asDate(QStringLiteral("Fecha_Desde"));

    row_.Empresa = limpio(h.empresa.left(10));
    row_.Cartera = h.cartera;
    row_.Fecha_Proceso = fecha_;
    row_.Rol = limpio(h.rol.left(11));
    row_.Transaccion = limpio(h.transaccion.left(10));
    row_.Folio_Interno = limpio(h.folio.left(15));
    row_.Item_Omd = h.item;
    const auto flag = [&](const char* column) { return limpio(texto(column).left(1)); };
    row_.Local_b4 = flag("Local");
    row_.Oficina = flag("Oficina");
    row_.Bodega = flag("Bodega");
    row_.Estacionamiento = flag("Estacionamiento");
    row_.Terreno = flag("Terreno");
    row_.Casa = flag("Casa");
    row_.Edificio = flag("Edificio");
    row_.Piso_Completo = flag("Piso_Completo");
    row_.Piso_InCompleto = flag("Piso_InCompleto");
    row_.Departamento = flag("Departamento");
    row_.Obra_en_Construcci = flag("Obra_en_Construcci");
    row_.Otros = flag("Otros");
    row_.Tipo_Inmueble = limpio(texto("Tipo_Inmueble").left(2));
    row_.Destino = limpio(h.destino.left(2));
    row_.Uso = limpio(h.uso.left(1));
    row_.Porcen_Uso_Propio = r.asDouble(QStringLiteral("Porcen_Uso_Propio"));
    row_.Tipo_Instrumento = limpio(h.instrumento.left(10));
    row_.Codigo_Externo = limpio(texto("Codigo_Externo").left(4));
    if (h.instrumento != QLatin1String("BZ")) row_.Arrendatario = limpio(texto("Arrendatario").left(60));
    row_.Relacion = limpio(texto("Relacion").left(2));
    row_.Ubicacion = limpio(texto("Ubicacion").left(40));
    row_.Fecha_de_Compra = r.asDate(QStringLiteral("Fecha_de_Compra"));
    row_.Compra_Entidad_Rel = limpio(texto("Compra_Entidad_Rel").left(1));
    row_.REGULADOR = limpio(texto("Regulador").left(10));
    row_.TOTAL_M2_TERRENO = r.asDouble(QStringLiteral("Total_m2_Terreno"));
    row_.TOTAL_M2_CONSTRUCCION = r.asDouble(QStringLiteral("Total_M2_Construccion"));
    row_.TIPO_GESTION = limpio(texto("TIPO_GESTION").left(1));

    row_.TSA = DM_ComunInversiones().Existe_Rol_TSA(b4_.fechaTsa, h.empresa, h.rol) ? QStringLiteral("SI")
                                                                                   : QStringLiteral("NO");
    const bool arrendado = h.uso == QLatin1String("A") || h.uso == QLatin1String("M");
    if (arrendado) {
        const double total = contratos(h);
        if (total == 0) {
            errores.Inserta_Errores(QStringLiteral(" Valores Bienes Raíces: "),
                                    QStringLiteral("ADVERTENCIA, No existen Valores de Contrato de Arriendo : Rol :") +
                                        h.rol + QStringLiteral(" Cartera :") + h.cartera);
        }
        row_.MONTO_ARRIENDO = h.leasing ? 0 : total;
    }
    double book = 0;
    valores(h, book);

    row_.Tipo_Instrumento_txt = equivalencia(QStringLiteral("INSTRUM"), h.instrumento).left(10);
    if (row_.Tipo_Instrumento_txt.isEmpty()) {
        throw Refusal{QStringLiteral(" Equivalencia(SVS-1835): "),
                      QStringLiteral("No existe Código de Equivalencia (SVS-1835) Para Instrumento :") + h.instrumento};
    }
    const Appraisals a = tasaciones(h, errores);
    const QString pais = equivalencia(QStringLiteral("PAISES"), h.pais);
    if (pais.isEmpty()) {
        throw Refusal{QStringLiteral(" Equivalencia(SVS-1835): "),
                      QStringLiteral("No existe Código de Equivalencia (SVS-1835) Para Pais :") + h.pais};
    }
    row_.Pais = limpio(pais.left(2));
    const QString moneda = equivalencia(QStringLiteral("MONEDA"), h.moneda);
    if (moneda.isEmpty()) {
        throw Refusal{QStringLiteral(" Equivalencia(SVS-1835): "),
                      QStringLiteral("No existe Código de Equivalencia ((SVS-1835) Para Moneda :") + h.moneda};
    }
    row_.Moneda_Braiz = limpio(moneda.left(15));
    if (h.leasing && h.uso != QLatin1String("L")) {
        throw Refusal{QStringLiteral(" Archivo B4 : "), QStringLiteral("Uso No corresponde a Instrumento Leasing : Rol :") + h.rol};
    }
    vidaUtil(h, r, errores);
    const double finalB1 = h.leasing ? archivoB1(h) : 0;
    comunaCiudad(h);
    clasificacion(h);

    // Provision and final value against the lowest appraisal, in thousands like the book value.
    row_.Tasacion_1 = a.t1;
    row_.Tasacion_2 = a.t2;
    double menor = a.t1 != 0 && a.t2 != 0 ? std::min(a.t1, a.t2) : a.t1;
    menor = DM_Comun().redondeo_moneda(monedaCartera_, menor / 1000, fecha_);
    double provision = 0, valorFinal = 0;
    if (h.leasing) {
        valorFinal = std::min(finalB1, book);
        if (menor != 0) valorFinal = std::min(valorFinal, menor);
        provision = book - valorFinal;
    } else {
        provision = menor != 0 && book > menor ? book - menor : 0;
        valorFinal = book - provision;
    }
    row_.Valor_Contable = std::trunc(book);
    row_.Provision = std::trunc(provision);
    row_.Valor_Final = valorFinal;

    // Per square metre, from the appraisals as registered.
    const double base = a.raw1 != 0 && a.raw2 != 0 ? std::min(a.raw1, a.raw2) : a.raw1;
    if (row_.TOTAL_M2_TERRENO != 0) row_.VALOR_TASACION_TERRENO_M2 = DM_Comun().Redondeo(2, base / row_.TOTAL_M2_TERRENO);
    if (row_.TOTAL_M2_CONSTRUCCION != 0) {
        row_.VALOR_TASACION_CONSTRU_M2 = DM_Comun().Redondeo(2, base / row_.TOTAL_M2_CONSTRUCCION);
    }

    core::Query& q = porPropiedad(QStringLiteral(
        "SELECT Desarrollo_Avance FROM YQ_SUP_BRAIZ_DAVANCE WHERE Empresa = :empresa AND Cartera = :cartera"
        " AND Rol = :rol AND Fecha_Desde_Master = :desde AND Fecha_Desde <= :f1"
        " AND (Fecha_Hasta >= :f2 OR Fecha_Hasta IS NULL) ORDER BY Fecha_Desde DESC"),
                                  h, 2);
    q.bind(QStringLiteral(":empresa"), empresaUsuario_);
    q.exec();
    if (q.next()) row_.DESARROLLO_AVANCE = q.asString(0);
}

}  // namespace

const generator::ReadFile& b4ReadFile() {
    static const generator::ReadFile file = [] {
        generator::ReadFile f;
        f.archivo = QStringLiteral("B4");
        f.caption = kCaptionGeneracionB4;
        f.workTable = QStringLiteral("YQ_SUP_1835_B4");
        f.missingPortfolio = QStringLiteral(" Debe Seleccionar una Cartera");
        f.noRows = QStringLiteral("No existen datos para Procesar");
        return f;
    }();
    return file;
}

generator::ReadOutcome ejecutaLecturaB4(const generator::Inputs& form, const B4Inputs& b4, generator::ErrorList& errores,
                                        const generator::ReadOptions& opciones) {
    B4ReadBody body(b4);
    return generator::runReadStep(b4ReadFile(), form, errores, body, opciones);
}

bool b4MarcaObrasEnConstruccion() {
    QString valor;
    return DM_Comun().Busca_param_proceso(kProceso, QStringLiteral("MARCA_OC"), valor);
}

}  // namespace circular1835
