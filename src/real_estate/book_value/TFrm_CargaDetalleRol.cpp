#include "real_estate/book_value/TFrm_CargaDetalleRol.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/PacedProgress.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "real_estate/book_value/IdentifierStore.h"
#include "real_estate/loads/LoadFiles.h"
#include "reports/errors/ErrorListPreview.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Monedas.h"
#include "session/register/LoadRun.h"
#include "session/shell/MenuDispatch.h"
#include "session/shell/RunningForm.h"

namespace real_estate {

namespace {

QPushButton* windowButton(QWidget* parent, QLayout* layout, const char* name, const QString& text,
                          const QString& hint = {}) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) b->setToolTip(hint);
    layout->addWidget(b);
    return b;
}

bool rolInAnyRegister(const QString& rol) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT 1 FROM YQ_SUP_BRAIZ WHERE Rol = :r"));
    q.bind(QStringLiteral(":r"), rol);
    q.exec();
    return q.next();
}

// Whether the identifier is held: unset when it is not stored, false when it was dropped.
std::optional<bool> identifierHeld(const QString& identificador) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT FECHA_BAJA FROM YQ_BRAIZ WHERE IDENTIFICADOR = :id"));
    q.bind(QStringLiteral(":id"), identificador);
    q.exec();
    if (!q.next()) return std::nullopt;
    return q.isNull(0);
}

// The widths of YQ_BRAIZ's free texts: a wider identifier is refused (a key cut short would be
// another identifier), a wider description cut as the register's loads cut theirs.
constexpr int kIdentifierWidth = 30;
constexpr int kDescriptionWidth = 60;

QString lineText(int number) {
    return QStringLiteral(" (Línea ") + QString::number(number) + QStringLiteral("), Revise que sea un dato valido.");
}

}  // namespace

TDateTime positionalDate(const QString& field) {
    bool okDay = false, okMonth = false, okYear = false;
    const int day = field.mid(0, 2).trimmed().toInt(&okDay);
    const int month = field.mid(3, 2).trimmed().toInt(&okMonth);
    const int year = field.mid(6, 4).trimmed().toInt(&okYear);
    if (!okDay || !okMonth || !okYear || !QDate::isValid(year, month, day)) return core::kNullDate;
    return core::EncodeDate(year, month, day);
}

TFrm_CargaDetalleRol* TFrm_CargaDetalleRol::Carga_Baja_Rol(const QString& sParametroRol, QWidget* from) {
    auto* window = new TFrm_CargaDetalleRol(sParametroRol);
    if (QMdiArea* area = from != nullptr ? session::mdiAreaOf(from) : nullptr) {
        session::showAsMdiChild(*area, window);
    } else {
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    }
    return window;
}

TFrm_CargaDetalleRol::TFrm_CargaDetalleRol(const QString& parametro, QWidget* parent)
    : QWidget(parent), sParametroRol(parametro) {
    setObjectName(QStringLiteral("Frm_CargaDetalleRol"));
    setWindowTitle(loading() ? QStringLiteral("Carga Detalle Rol") : QStringLiteral("Actualiza Baja Rol"));
    auto* layout = new QVBoxLayout(this);
    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel(QStringLiteral("Archivo :"), this));
    FilenameEdit1 = new QLineEdit(this);
    FilenameEdit1->setObjectName(QStringLiteral("FilenameEdit1"));
    file->addWidget(FilenameEdit1);
    auto* browse = windowButton(this, file, "Btn_Buscar_Archivo", QStringLiteral("..."));
    layout->addLayout(file);
    auto* buttons = new QHBoxLayout;
    BitBtn1 = windowButton(this, buttons, "BitBtn1", QStringLiteral("&Cargar"));
    BTN_Abortar = windowButton(this, buttons, "BTN_Abortar", QStringLiteral("&Abortar"));
    BtnErrores = windowButton(this, buttons, "BtnErrores", QStringLiteral("&Errores"),
                              QStringLiteral("Impresión de Errores Generados en Lectura"));
    BtnTXT = windowButton(this, buttons, "BtnTXT", QStringLiteral("&Estructura"), QStringLiteral("Estructura de Archivo"));
    btnCC = windowButton(this, buttons, "btnCC", QStringLiteral("Salir"));
    layout->addLayout(buttons);
    BTN_Abortar->setEnabled(false);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    layout->addWidget(ProgressBar1);

    T_Paradox.setName(QStringLiteral("T_Paradox"));
    T_Paradox.addField(QStringLiteral("Modulo"), core::FieldType::String, 60);
    T_Paradox.addField(QStringLiteral("Error"), core::FieldType::String, 200);

    connect(browse, &QPushButton::clicked, this, [this] {
        const QString name =
            core::ui().openFileName(windowTitle(), FilenameEdit1->text(), QStringLiteral("Archivo CSV (*.csv)"));
        if (!name.isEmpty()) FilenameEdit1->setText(name);
    });
    connect(BitBtn1, &QPushButton::clicked, this, &TFrm_CargaDetalleRol::load);
    connect(BTN_Abortar, &QPushButton::clicked, this, [this] { bAbortar = true; });
    connect(BtnErrores, &QPushButton::clicked, this, &TFrm_CargaDetalleRol::showErrors);
    connect(BtnTXT, &QPushButton::clicked, this, &TFrm_CargaDetalleRol::writeTemplate);
    connect(btnCC, &QPushButton::clicked, this, &QWidget::close);
}

void TFrm_CargaDetalleRol::Inserta_Errores(const QString& sModulo, const QString& sError) {
    T_Paradox.append();
    T_Paradox.setValue(QStringLiteral("Modulo"), sModulo);
    T_Paradox.setValue(QStringLiteral("Error"), sError);
    T_Paradox.post();
}

void TFrm_CargaDetalleRol::load() {
    const session::RunningForm running(*this);
    if (!running)
        return;
    const QString caption = windowTitle();
    session::reg::LoadRun run(caption, session::reg::LoadTransaction::WholeFile);
    run.separator = loadSeparator();
    run.fieldCount = loading() ? 8 : 2;
    bool started = false;
    int done = 0;
    run.started = [&](int total) {
        started = true;
        ProgressBar1->setMaximum(qMax(total, 1));
        ProgressBar1->setValue(0);
        if (total > 0) BTN_Abortar->setEnabled(true);
        bAbortar = false;
        T_Paradox.clear();
        BitBtn1->setEnabled(false);
    };
    int reached = 0;  // the line the bar shows
    run.progress = [&](int lines, int) { done = lines; };
    run.paint = [&](int, int) { ProgressBar1->setValue(reached); };
    // The flag is read before every line; the window's events go through at the paint's pace.
    run.cancelled = [&, events = core::pacedCancel([this] {
                         QCoreApplication::processEvents();
                         return bAbortar;
                     })] {
        if (beforeLine) beforeLine(done + 1);
        return bAbortar || events();
    };
    const auto lineLoad = [&](const session::reg::LoadLine& line, core::Database& db) -> QString {
        reached = line.number;
        const QStringList& f = line.fields;
        const int before = static_cast<int>(T_Paradox.rowCount());
        const auto error = [&](const QString& text) { Inserta_Errores(caption, text); };
        if (loading()) {
            const QString id = f.value(0);
            const QString descripcion = f.value(1).trimmed().left(kDescriptionWidth);
            const QString rol = f.value(2).trimmed();
            const QString tipo = f.value(3).trimmed();
            const QString moneda = f.value(5).trimmed();
            if (id.trimmed().isEmpty() || id.size() > kIdentifierWidth)
                error(QStringLiteral("Error al obtener Identificador ") + id.left(kIdentifierWidth) +
                      lineText(line.number));
            else if (identifierExists(id))
                error(QStringLiteral("Identificador ") + id + QStringLiteral(" ya existe") + lineText(line.number));
            if (descripcion.isEmpty())
                error(QStringLiteral("Error al obtener Descripcion ") + descripcion + lineText(line.number));
            if (!rolInAnyRegister(rol))
                error(QStringLiteral("ROL ") + rol + QStringLiteral(" no existe en mantenedor de bienes raices") +
                      lineText(line.number));
            if (!generalCodeExists(QStringLiteral("TIPBRAIZ"), tipo))
                error(QStringLiteral("Error al obtener Tipo ROL ") + tipo + lineText(line.number));
            const TDateTime compra = positionalDate(f.value(4));
            if (compra == core::kNullDate)
                error(QStringLiteral("Error al obtener Fecha Compra,") + lineText(line.number));
            if (!DM_Ayuda_Monedas().Existe_moneda(moneda, QStringLiteral("M")))
                error(QStringLiteral("Error al obtener Moneda ") + moneda + lineText(line.number));
            double valor = 0, vida = 0;
            if (!fileAmount(f.value(6), valor))
                error(QStringLiteral("Error al obtener Valor Compra ") + f.value(6) + lineText(line.number));
            else if (valor == 0)
                error(QStringLiteral("Error al obtener Valor Compra  ") + QString::number(valor) + lineText(line.number));
            if (!fileAmount(f.value(7), vida))
                error(QStringLiteral("Error al obtener Vida Util Asignada ") + f.value(7) + lineText(line.number));
            else if (vida == 0)
                error(QStringLiteral("Error al obtener Vida Util Asignada ") + QString::number(vida) + lineText(line.number));
            if (T_Paradox.rowCount() > before) return QStringLiteral("refused");
            core::Query q = db.query();
            q.prepare(QStringLiteral("INSERT INTO YQ_BRAIZ (IDENTIFICADOR, DESCRIPCION, ROL_AGRUPA, TIPO, FECHA_COMPRA,"
                                     " MONEDA_VALOR, VALOR_COMPRA, VIDA_UTIL_ASIGNADA) VALUES (:id, :de, :r, :t, :fc, :m, :v, :vu)"));
            q.bind(QStringLiteral(":id"), id);
            q.bind(QStringLiteral(":de"), descripcion);
            q.bind(QStringLiteral(":r"), rol);
            q.bind(QStringLiteral(":t"), tipo);
            q.bindDate(QStringLiteral(":fc"), compra);
            q.bind(QStringLiteral(":m"), moneda);
            q.bind(QStringLiteral(":v"), valor);
            q.bind(QStringLiteral(":vu"), vida);
            q.exec();
            return QString();
        }
        const QString id = f.value(0).trimmed();
        const std::optional<bool> held = identifierHeld(id);
        if (!held)
            error(QStringLiteral("Identificador ") + id + QStringLiteral(" no existe") + lineText(line.number));
        else if (!*held)
            error(QStringLiteral("Identificador ") + id + QStringLiteral(" Ya ha sido dado de baja") + lineText(line.number));
        const TDateTime baja = positionalDate(f.value(1));
        if (baja == core::kNullDate) error(QStringLiteral("Error al obtener Fecha Compra,") + lineText(line.number));
        if (T_Paradox.rowCount() > before) return QStringLiteral("refused");
        core::Query q = db.query();
        q.prepare(QStringLiteral("UPDATE YQ_BRAIZ SET FECHA_BAJA = :b WHERE IDENTIFICADOR = :id"));
        q.bindDate(QStringLiteral(":b"), baja);
        q.bind(QStringLiteral(":id"), id);
        q.exec();
        return QString();
    };
    const session::reg::LoadOutcome outcome = run.run(FilenameEdit1->text().trimmed(), lineLoad);
    BitBtn1->setEnabled(true);
    if (!started) return;  // the file's checks told the user
    ProgressBar1->setValue(reached);
    switch (outcome) {
        case session::reg::LoadOutcome::Loaded:
            core::ui().information(caption, QStringLiteral("Proceso Finalizado"));
            break;
        case session::reg::LoadOutcome::Cancelled:
            core::ui().error(caption, QStringLiteral("Proceso Abortado por Usuario"));
            break;
        case session::reg::LoadOutcome::Refused:
            core::ui().error(caption, QStringLiteral("Proceso Finalizado con Errores"));
            break;
        case session::reg::LoadOutcome::Failed:
            core::ui().error(caption, QStringLiteral("Proceso Terminado por Error de Base de Datos"));
            break;
    }
    if (!T_Paradox.isEmpty()) showErrors();
}

void TFrm_CargaDetalleRol::showErrors() {
    reports::previewErrorList(T_Paradox,
                     loading() ? QStringLiteral("ERRORES EN CARGA DETALLE ROL") : QStringLiteral("ERRORES EN BAJA DE ROL"));
}

QStringList TFrm_CargaDetalleRol::templateLines(const QString& separator) const {
    const auto line = [&](std::initializer_list<const char*> values) {
        QStringList texts;
        for (const char* v : values) texts << QString::fromLatin1(v);
        return texts.join(separator);
    };
    if (loading())
        return {line({"IDENTIFICADOR", "DESCRIPCION ", "ROL_AGRUPA", "TIPO", "FECHA_COMPRA", "MONEDA_VALOR", "VALOR_COMPRA",
                      "VIDA_UTIL_ASIGNADA"}),
                line({"123", "DESCRIPCION 1", "123", "BRADJ", "01/08/2022", "CLP", "234234", "24"}),
                line({"456", "DESCRIPCION 2", "456", "TERIN", "01/08/2022", "USD", "75343", "30"})};
    return {line({"IDENTIFICADOR", "FECHA_BAJA"}), line({"123", "08/09/2023"}), line({"456", "08/09/2023"})};
}

void TFrm_CargaDetalleRol::writeTemplate() {
    const QString name = loading() ? QStringLiteral("Estructura Carga Datos Detalle Rol")
                                   : QStringLiteral("Estructura Carga Baja Rol");
    const QString path = core::ui().saveFileNameAskedByCaller(name, name + QStringLiteral(".csv"),
                                                              QStringLiteral("Archivos CSV (*.csv)"));
    if (path.isEmpty()) return;
    reports::writeBlankEndedTemplate(windowTitle(), path,
                                     templateLines(reports::ExcelExportSettings::read().Separador), false,
                                     QFileInfo(path).fileName());
}

}  // namespace real_estate
