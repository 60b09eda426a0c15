#include "session/dialogs/ClasificaObjetos.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dmBaseDatos.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace session {

namespace {

core::Query run(const QString& sql, const core::Params& params) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    return q;
}

QPushButton* named(QPushButton* button, const char* name) {
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

TfrmClasifObjDlg::TfrmClasifObjDlg(const QString& empresa, const QString& objeto, const QString& elemento,
                                   const QString& descripcion, const QString& codigo, double nodo, QWidget* parent)
    : QDialog(parent), empresa_(empresa), objeto_(objeto.trimmed()), elemento_(elemento.trimmed()) {
    setObjectName(QStringLiteral("frmClasifObjDlg"));
    setWindowTitle(QStringLiteral("Ingreso de Clasificaciones para: ") + descripcion.trimmed());
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    Ed_Elemento = new QLineEdit(elemento_, this);
    Ed_Elemento->setObjectName(QStringLiteral("Ed_Elemento"));
    Ed_Elemento->setReadOnly(true);
    Cbo_Codigo = reg::lookupField(this, QStringLiteral("Cbo_Codigo"));
    Cbo_Clasificacion = new QComboBox(this);
    Cbo_Clasificacion->setObjectName(QStringLiteral("Cbo_Clasificacion"));
    Cbo_Clasificacion->setMaxVisibleItems(15);
    form->addRow(QStringLiteral("Elemento :"), Ed_Elemento);
    form->addRow(QStringLiteral("Código de Clasificación :"), Cbo_Codigo);
    form->addRow(QStringLiteral("Clasificación :"), Cbo_Clasificacion);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    Btn_Aceptar = named(new QPushButton(QStringLiteral("&Aceptar"), this), "Btn_Aceptar");
    Btn_Cancelar = named(new QPushButton(QStringLiteral("&Cancelar"), this), "Btn_Cancelar");
    Btn_Aceptar->setDefault(true);
    buttons->addWidget(Btn_Aceptar);
    buttons->addWidget(Btn_Cancelar);
    layout->addLayout(buttons);

    try {
        reg::fillLookup(Cbo_Codigo, QStringLiteral("SELECT Codigo_Objeto FROM YQ_SYS_CLASIFICA ORDER BY Codigo_Objeto"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    nuevo_ = codigo.trimmed().isEmpty();
    nodo_ = nodo;
    if (!nuevo_) {
        Cbo_Codigo->setEditText(codigo.trimmed());
        Cbo_Codigo->setEnabled(false);
    }
    loadNodes();
    connect(Cbo_Codigo, &QComboBox::currentTextChanged, this, &TfrmClasifObjDlg::loadNodes);
    connect(Cbo_Clasificacion, &QComboBox::activated, this, &TfrmClasifObjDlg::nodeChosen);
    connect(Btn_Aceptar, &QPushButton::clicked, this, [this] {
        if (save()) accept();
    });
    connect(Btn_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmClasifObjDlg::loadNodes() {
    Cbo_Clasificacion->clear();
    try {
        core::Query q = run(QStringLiteral("SELECT Nodo, Descripcion_Nodo FROM YQ_SYS_EST_CLA WHERE Codigo_Objeto = :c"
                                           " ORDER BY Descripcion_Nodo"),
                            {{QStringLiteral(":c"), Cbo_Codigo->currentText().trimmed()}});
        while (q.next()) Cbo_Clasificacion->addItem(q.asString(1).trimmed(), q.asDouble(0));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    const int at = Cbo_Clasificacion->findData(nodo_);
    // The root reached on a change of code is no choice.
    Cbo_Clasificacion->setCurrentIndex(at >= 0 && nodo_ != 1 ? at : -1);
}

void TfrmClasifObjDlg::nodeChosen() {
    const QString codigo = Cbo_Codigo->currentText().trimmed();
    const double nodo = Cbo_Clasificacion->currentData().toDouble();
    if (Cbo_Clasificacion->currentIndex() < 0) return;
    try {
        if (DM_Comun().transaccion_implica(codigo, QStringLiteral("ULTIMONODO"))) {
            core::Query q = run(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_EST_CLA WHERE Codigo_Objeto = :c"
                                               " AND YQ_Nodo = :n AND Nodo <> :n2"),
                                {{QStringLiteral(":c"), codigo}, {QStringLiteral(":n"), nodo}, {QStringLiteral(":n2"), nodo}});
            if (q.next() && q.asInt(0) > 0) {
                core::ui().error(windowTitle(),
                                 QStringLiteral("Clasificación no válida, debe seleccionar el último nodo de cada rama."));
                Cbo_Clasificacion->setCurrentIndex(-1);
            }
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    nodo_ = nodo;
}

bool TfrmClasifObjDlg::save() {
    const QString codigo = Cbo_Codigo->currentText().trimmed();
    try {
        core::Query known = run(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_CLASIFICA WHERE Codigo_Objeto = :c"),
                                {{QStringLiteral(":c"), codigo}});
        if (codigo.isEmpty() || !known.next() || known.asInt(0) == 0)
            return reg::refuse(windowTitle(), QStringLiteral("Código de Clasificación no es válido"), Cbo_Codigo);
        if (Cbo_Clasificacion->currentIndex() < 0 || Cbo_Clasificacion->currentText().trimmed().isEmpty())
            return reg::refuse(windowTitle(), QStringLiteral("No se a ingresado clasificación"), Cbo_Clasificacion);
        const double nodo = Cbo_Clasificacion->currentData().toDouble();
        core::Query node = run(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_EST_CLA WHERE Codigo_Objeto = :c AND Nodo = :n"),
                               {{QStringLiteral(":c"), codigo}, {QStringLiteral(":n"), nodo}});
        if (!node.next() || node.asInt(0) == 0)
            return reg::refuse(windowTitle(), QStringLiteral("No se a ingresado clasificación válida"), Cbo_Clasificacion);
        const core::Params key{{QStringLiteral(":e"), elemento_}, {QStringLiteral(":o"), objeto_},
                               {QStringLiteral(":c"), codigo}};
        if (nuevo_) {
            core::Query exists = run(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_CLASIF_OBJ WHERE Elemento = :e"
                                                    " AND Objeto = :o AND Codigo_Clasif = :c"),
                                     key);
            if (exists.next() && exists.asInt(0) > 0) {
                core::ui().information(windowTitle(),
                                       (QStringLiteral("Ya existe clasificación para ") + elemento_ +
                                        QStringLiteral("\n para codigo de clasificacion ") + codigo)
                                           .left(255));
                return false;
            }
        }
        saved_ = reg::saveAtomically([&](core::Database& db) {
            core::Query del = db.query();
            del.prepare(QStringLiteral("DELETE FROM YQ_SYS_CLASIF_OBJ WHERE Elemento = :e AND Objeto = :o"
                                       " AND Codigo_Clasif = :c"));
            del.bindAll(key);
            del.exec();
            core::Query ins = db.query();
            ins.prepare(QStringLiteral("INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo)"
                                       " VALUES (:empresa, :o, :e, :c, :n)"));
            ins.bindAll(key);
            ins.bind(QStringLiteral(":empresa"), empresa_);
            ins.bind(QStringLiteral(":n"), nodo);
            ins.exec();
        });
        return saved_;
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
}

TfrmClasificaObjetos::TfrmClasificaObjetos(const QString& objeto, const QString& elemento, const QString& descripcion,
                                           QWidget* parent)
    : QDialog(parent), objeto_(objeto.trimmed()), elemento_(elemento.trimmed()), descripcion_(descripcion) {
    setObjectName(QStringLiteral("frmClasificaObjetos"));
    setWindowTitle(QStringLiteral("Clasificaciones para: ") + descripcion.trimmed());
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    Btn_Insertar = named(new QPushButton(QStringLiteral("Insertar"), this), "Btn_Insertar");
    Btn_Modificar = named(new QPushButton(QStringLiteral("Modificar"), this), "Btn_Modificar");
    Btn_Eliminar = named(new QPushButton(QStringLiteral("Eliminar"), this), "Btn_Eliminar");
    auto* salir = named(new QPushButton(QStringLiteral("&Salir"), this), "Btn_Salir");
    for (QPushButton* b : {Btn_Insertar, Btn_Modificar, Btn_Eliminar, salir}) bar->addWidget(b);
    layout->addLayout(bar);
    Grid = new QTableWidget(0, 4, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setHorizontalHeaderLabels({QStringLiteral("Código Clasificación"), QStringLiteral("Clasificacion"),
                                     QStringLiteral("Descripcion"), QStringLiteral("Elemento")});
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(Grid);
    connect(Btn_Insertar, &QPushButton::clicked, this, &TfrmClasificaObjetos::insertAssignment);
    connect(Btn_Modificar, &QPushButton::clicked, this, &TfrmClasificaObjetos::modifyAssignment);
    connect(Btn_Eliminar, &QPushButton::clicked, this, &TfrmClasificaObjetos::deleteAssignment);
    connect(Grid, &QTableWidget::cellDoubleClicked, this, &TfrmClasificaObjetos::modifyAssignment);
    connect(salir, &QPushButton::clicked, this, &QDialog::accept);
    reload();
}

void TfrmClasificaObjetos::reload() {
    Grid->setRowCount(0);
    try {
        core::Query q = run(QStringLiteral(
                                "SELECT a.Codigo_Clasif, b.Descripcion_Nodo, c.Descripcion_Objeto, a.Elemento, a.Nodo"
                                " FROM YQ_SYS_CLASIF_OBJ a"
                                " LEFT JOIN YQ_SYS_EST_CLA b ON b.Codigo_Objeto = a.Codigo_Clasif AND b.Nodo = a.Nodo"
                                " LEFT JOIN YQ_SYS_CLASIFICA c ON c.Codigo_Objeto = a.Codigo_Clasif"
                                " WHERE a.Elemento = :e AND a.Objeto = :o ORDER BY a.Codigo_Clasif"),
                            {{QStringLiteral(":e"), elemento_}, {QStringLiteral(":o"), objeto_}});
        while (q.next()) {
            const int row = Grid->rowCount();
            Grid->insertRow(row);
            for (int c = 0; c < 4; ++c) Grid->setItem(row, c, new QTableWidgetItem(q.asString(c).trimmed()));
            Grid->item(row, 0)->setData(Qt::UserRole, q.asDouble(4));
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    if (Grid->rowCount() > 0) Grid->setCurrentCell(0, 0);
}

void TfrmClasificaObjetos::insertAssignment() {
    if (Asigna_Clasificacion_Dlg(QStringLiteral("X"), objeto_, elemento_, descripcion_, QString(), 0)) reload();
}

void TfrmClasificaObjetos::modifyAssignment() {
    const int row = Grid->currentRow();
    if (row < 0) return;
    Asigna_Clasificacion_Dlg(QStringLiteral("X"), objeto_, elemento_, descripcion_, Grid->item(row, 0)->text(),
                             Grid->item(row, 0)->data(Qt::UserRole).toDouble());
    reload();
}

void TfrmClasificaObjetos::deleteAssignment() {
    const int row = Grid->currentRow();
    if (row < 0) return;
    if (!core::ui().question(windowTitle(), QStringLiteral("Esta seguro de borrar el registro?"), false)) return;
    const QString codigo = Grid->item(row, 0)->text();
    reg::saveAtomically([&](core::Database& db) {
        core::Query q = db.query();
        q.prepare(QStringLiteral("DELETE FROM YQ_SYS_CLASIF_OBJ WHERE Elemento = :e AND Objeto = :o AND Codigo_Clasif = :c"));
        q.bindAll({{QStringLiteral(":e"), elemento_}, {QStringLiteral(":o"), objeto_}, {QStringLiteral(":c"), codigo}});
        q.exec();
    });
    reload();
}

void Asigna_Clasificacion(const QString&, const QString& sObjeto, const QString& sElemento,
                          const QString& sDescripcion) {
    TfrmClasificaObjetos window(sObjeto, sElemento, sDescripcion);
    execModal(window);
}

bool Asigna_Clasificacion_Dlg(const QString& sEmpresa, const QString& sObjeto, const QString& sElemento,
                              const QString& sDescripcion, const QString& sCodigo, double fNodo) {
    TfrmClasifObjDlg dialog(sEmpresa, sObjeto, sElemento, sDescripcion, sCodigo, fNodo);
    execModal(dialog);
    return dialog.saved();
}

}  // namespace session
