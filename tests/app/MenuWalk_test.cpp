// The newcomer's first hour as one walk: every leaf of the menu opened as the demo user on a
// 1366 x 768 screen, checked to fit, and its main action run on the demo database with the demo
// inputs of its family, questions answered yes. Any error or warning said to the user, any
// exception, any question left unanswered and any "no disponible" text fails the leaf.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <exception>
#include <iostream>

#include "MenuWindows.h"
#include "WindowFit.h"
#include "reports/loads/FileLoadWindow.h"
#include "session/DM_Comun.h"
#include "session/dialogs/DialogButtons.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/dialogs/TwoListPicker.h"
#include "support/ProgressWindows.h"
#include "support/TemporaryFolder.h"
#include "support/TestEnv.h"
#include "tsa/annex4/TFrmAnexo4.h"

namespace {

using namespace Qt::StringLiterals;

// The demo data each family's windows are for. The longest path that starts the leaf's path wins.
struct FamilyInputs {
    const char* path;  // captions without '&', joined by '>'
    const char* date;  // dd/mm/yyyy
    const char* portfolio;
    const char* currency = "CLP";
    const char* process = "";     // the process code where the window asks for one
    bool tickPortfolios = false;  // the run takes the portfolios of the shared selection
    const char* company = "CORDILLERA";  // the session's company (run.sh: XJV_DEMO_COMPANY)
    const char* classification = "";     // typed in the classification box where the window has one
    // What the window of "Cartera" is given when the portfolios are ticked, as the README says: a
    // pair, or a classification and its node ("GRUPO>Seguros de Vida").
    const char* pick = "CORDILLERA - VIDA01";
};
const FamilyInputs kFamilies[] = {
    {"Circulares>Circular 1835", "28/06/2024", "VIDA01"},
    {"Circulares>Circular 1512", "28/06/2024", "VIDA01"},
    {"Circulares>Circular 1743", "28/06/2024", "VIDA01"},
    {"Circulares>Circular 1122", "29/11/2024", "VIDA01"},
    {"Circulares>Mutual", "28/06/2024", "VIDA01"},
    {"Circulares>Argentina", "31/01/2025", "ARGVIDA01", "ARS"},
    {"Circulares>Mexico", "31/03/2025", "MXVIDA01", "MXN", "", false, "MEXVIDA"},
    {"Mantención de Tablas", "28/06/2024", "VIDA01"},
    {"Deterioros", "28/06/2024", "VIDA01"},
    {"Test de Suficiencia de activos", "28/06/2024", "VIDA01", "CLP", "PROC-TSA"},
    {"CBR Capital Basado en Riesgo", "28/06/2024", "VIDA01", "CLP", "CBR-BASE"},  // chosen: it opens empty
    {"Límites", "28/06/2024", "CONSOLIDA", "CLP", "LIM-INV", true},
    {"Revelaciones IFRS", "31/12/2024", "VIDA01", "CLP", "", true},
    {"Circulares>SUSESO", "28/06/2024", "VIDA01"},
};

// Leaves whose demo data is at a closing of their own.
struct LeafInputs {
    const char* name;
    FamilyInputs inputs;
};
const LeafInputs kLeaves[] = {
    // its swap and forward: the portfolios of a classification's node, as the window asks
    {"XJV_SU_90_04",
     {"", "31/05/2024", "CONSOLIDA", "CLP", "LIM-INV", true, "CORDILLERA", "", "GRUPO>Seguros de Vida"}},
    {"XJV_SU_60_05", {"", "28/06/2024", "CONSOLIDA", "CLP", "LIM-TIPOS", true}},  // each kind of limit
    {"XJV_SU_70_48", {"", "31/05/2023", "VIDA01", "CLP", "", true}},            // notes 48.4 and 11
    {"XJV_SU_70_11", {"", "31/05/2023", "VIDA01", "CLP", "", true}},
    {"XJV_SU_70_12_4", {"", "28/06/2024", "VIDA01", "CLP", "", true}},  // note 6's risk tools
    {"XJV_SU_70_12_3",
     {"", "28/06/2024", "VIDA01", "CLP", "", true, "CORDILLERA", "NOTA9"}},  // months in arrears
    {"XJV_SU_70_12_2", {"", "28/06/2024", "VIDA01", "CLP", "", true}},
    {"XJV_SU_70_38", {"", "04/07/2024", "VIDA01", "CLP", "", true}},  // notes 8.2.6, 8.2.8 and 9.2
    {"XJV_SU_70_39", {"", "04/07/2024", "VIDA01", "CLP", "", true}},
    {"XJV_SU_70_92", {"", "04/07/2024", "VIDA01", "CLP", "", true}},
    {"XJV_SU_70_36",
     {"", "31/12/2024", "VIDA01", "CLP", "", true, "CORDILLERA", "IFRS81"}},  // notes 44.1 and 7
    {"XJV_SU_70_37", {"", "31/12/2024", "VIDA01", "CLP", "", true, "CORDILLERA", "IFRS81"}},
    {"XJV_SU_50_12_05", {"", "30/01/2026", "VIDA01"}},  // file B5's foreign debt
    {"XJV_SU_05_07", {"", "30/08/2024", "VIDA"}},       // files 25 and 26: its deposits of August
    {"XJV_SU_05_08", {"", "30/08/2024", "VIDA"}},
};

// Choices a window needs made before its run, as the user makes them.
struct Tick {
    const char* formName;
    const char* checkBox;
};
const Tick kTicks[] = {
    {"FrmGeneracionb10", "Chk_MHCleas"},  // file B9 and B10: which part to write
};

// Windows whose main action writes one of several reports, chosen by a radio button: each is run.
struct EveryChoice {
    const char* formName;
    const char* radioPrefix;
};
const EveryChoice kEveryChoice[] = {
    {"FrmAnexo4", "RadioGroup1_"},  // the annex's tables
};

// Annex 4's table 7 lists the adequacy test's operations that file B1 holds for the date: the walk
// has run the B1 read step and both runs of 28/06/2024 (test and risk-based capital) before it, so
// the table must not be empty in either mode.
QString emptyTable7(QWidget& form, const QRadioButton& choice) {
    auto* annex = qobject_cast<tsa::annex4::TFrmAnexo4*>(&form);
    if (annex == nullptr || choice.objectName() != u"RadioGroup1_7")
        return {};
    return annex->datos.Tbl_Tabla7.isEmpty() ? u"table 7 lists no operation"_s : QString();
}

const FamilyInputs* familyOf(const session::MenuEntry& entry) {
    for (const LeafInputs& leaf : kLeaves)
        if (entry.name == QLatin1String(leaf.name))
            return &leaf.inputs;
    const QString path = QStringList(entry.path).replaceInStrings(u"&"_s, QString()).join(u'>');
    const FamilyInputs* best = nullptr;
    for (const FamilyInputs& family : kFamilies) {
        const QString prefix = QString::fromUtf8(family.path);
        if ((path == prefix || path.startsWith(prefix + u'>')) &&
            (best == nullptr || qstrlen(best->path) < qstrlen(family.path)))
            best = &family;
    }
    return best;
}

// The main buttons by their captions (without '&'), pressed stage by stage: the run that reads or
// computes, then what writes its files, then its reports. A later stage's buttons are looked for
// again once the earlier ones ran, since a run enables them.
const QStringList kStages[] = {
    {u"Proceso"_s, u"Procesar"_s, u"Procesa"_s, u"Calcular"_s, u"Calculo"_s, u"Vencimientos"_s,
     u"Ejecuta Selección"_s, u"Seleccionar"_s, u"Datos"_s, u"Buscar Registros"_s, u"Busca Folios ..."_s,
     u"Buscar"_s},
    {u"Generación"_s, u"Generacion"_s, u"Generar"_s, u"Genera SVS"_s, u"SVS"_s, u"Genera VaR"_s, u"VAR"_s,
     u"JSON"_s, u"TXT"_s, u"XML"_s, u"Archivo XML"_s, u"Archivo Plano"_s, u"Archivo .csv"_s,
     u"Genera Excel"_s, u"Generar Excel"_s, u"Excel Completo"_s},
    {u"Informe"_s, u"Informes"_s, u"Imprimir"_s, u"Impresión"_s, u"Imprime"_s, u"Reporte"_s, u"Resumen"_s,
     u"Detallado"_s, u"Agrupado x ROL"_s, u"Todos los informes"_s, u"Excel"_s, u"Exportar a Excel"_s},
};

// A register's main path is its rows shown on opening: adding or changing one is the user's choice.
bool isRegister(QWidget& form) {
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
        const QString text = button->text().remove(u'&');
        if (button->isVisibleTo(&form) && (text == u"Insertar" || text == u"Nuevo" || text == u"Agregar"))
            return true;
    }
    return false;
}

// Leaves with no main action of their own, and why.
struct NoAction {
    const char* formName;
    const char* reason;
};
const NoAction kNoAction[] = {
    {"frmDefTramos", "brackets are kept in their grid"},
    {"FrmDefTramosFechas", "brackets are kept in their grid"},
    {"Frm_Asigna_Activos_TSA", "its work is done in the include list it opens"},
    {"FrmCarga_Catalogo", "loads the supervisor's catalogue file, which has no template to write"},
    {"Frm_CargaDatosBienesRaices", "loads the user's own flow file, which has no template to write"},
    {"FrmCargaSoloTasacionMH", "loads the appraiser's file, which has no template to write"},
    {"frmCargaOperacionesVaR", "loads the supervisor's VaR operation files, which have no template to write"},
};

// Refusals that are the program's right answer on the demo, which has no such outside service.
const char* const kOutsideService[] = {
    "No se ha definido el servidor de los servicios SVCI",  // the supervisor's SOAP services
    // A data set the demo holds no rows of at the walk's date: nothing is written or sent, and said.
    "No existen registros del",
};

// What the walk answers: every question yes, the first button of a choice, a file to save or a
// folder in the walk's own folder, a file to open only when the leaf has one to load.
class WalkUi : public core::ScriptedUi {
  public:
    explicit WalkUi(QString folder) : folder_(std::move(folder)) {}
    void setFolder(const QString& folder) { folder_ = folder; }
    QString toOpen;
    QString lastSaved;

    bool question(const QString& title, const QString& text, bool defaultYes) override {
        answerQuestion(true);
        return ScriptedUi::question(title, text, defaultYes);
    }
    int choice(const QString& title, const QString& text, const QStringList& buttons) override {
        answerChoice(0);
        return ScriptedUi::choice(title, text, buttons);
    }
    QString openFileName(const QString& title, const QString& dir, const QString& filter) override {
        answerFileName(toOpen);
        return ScriptedUi::openFileName(title, dir, filter);
    }
    QStringList openFileNames(const QString& title, const QString& dir, const QString& filter) override {
        answerFileNames(toOpen.isEmpty() ? QStringList() : QStringList{toOpen});
        return ScriptedUi::openFileNames(title, dir, filter);
    }
    QString saveFileName(const QString& title, const QString& dir, const QString& filter) override {
        const QString name = QFileInfo(dir).fileName();
        lastSaved = QDir(folder_).filePath(name.isEmpty() || !name.contains(u'.') ? u"salida.txt"_s : name);
        answerFileName(lastSaved);
        return ScriptedUi::saveFileName(title, dir, filter);
    }
    QString folderName(const QString& title, const QString& dir) override {
        answerFileName(folder_);
        return ScriptedUi::folderName(title, dir);
    }

  private:
    QString folder_;
};

// Modal dialogs a button opens: the program's own are closed by a queued driver, any other by a
// timer, so the offscreen run never waits. Both are recorded.
class DialogCloser {
  public:
    explicit DialogCloser(QWidget* leaf) : leaf_(leaf) {
        session::clearDialogDrivers();
        for (int i = 0; i < 200; ++i)
            session::queueDialogDriver([this](QDialog& d) {
                opened << nameOf(d);
                if (auto* search = qobject_cast<TFrmBusqueda*>(&d); search != nullptr && acceptSearches)
                    session::acceptButton(search->Botones)->click();
                if (auto* choice = qobject_cast<TFrmConsolidaEmpresa*>(&d); choice != nullptr && !pick.isEmpty())
                    choosePortfolios(*choice);
            });
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal == leaf_.data() || modal->isAncestorOf(leaf_))
                return;
            opened << nameOf(*modal);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        timer_.start(100);
    }
    ~DialogCloser() { session::clearDialogDrivers(); }
    QStringList opened;
    bool acceptSearches = false;  // a search the walk opens to pick an input takes its first row
    QString pick;                 // what the window of "Cartera" is given (FamilyInputs::pick)

  private:
    // As the user does: the one pair chosen alone, or the classification's node.
    void choosePortfolios(TFrmConsolidaEmpresa& choice) const {
        if (const qsizetype at = pick.indexOf(u'>'); at >= 0) {
            choice.Cbo_Clasificacion->setCurrentIndex(choice.Cbo_Clasificacion->findText(pick.left(at)));
            choice.Cbo_Nodo->setCurrentIndex(choice.Cbo_Nodo->findText(pick.mid(at + 1)));
        } else {
            choice.Seleccion->unchoose(choice.Seleccion->chosenValues());
            choice.Seleccion->choose({pick});
        }
        session::acceptButton(choice.Botones)->click();
    }
    static QString nameOf(const QWidget& w) {
        return QString::fromLatin1(w.metaObject()->className()) + u" \""_s + w.windowTitle() + u'"';
    }
    QPointer<QWidget> leaf_;
    QTimer timer_;
};

bool emptyDate(const QLineEdit* edit) {
    return edit->text().remove(u'/').trimmed().isEmpty();
}

// The output folder a user types into the window's folder fields.
void pointFolderFields(QWidget& form, const QString& folder) {
    for (QLineEdit* edit : form.findChildren<QLineEdit*>())
        if (edit->isVisibleTo(&form) && edit->isEnabled() &&
            edit->objectName().contains(u"director"_s, Qt::CaseInsensitive)) {
            edit->setText(folder);
            emit edit->editingFinished();
        }
}

// The inputs a user of the family gives: its closing date in the date fields (not those the window
// derives from it), its portfolio, the walk's folder as the output folder, the first entry of a list
// left empty (a process code, a classification) and the portfolios of the shared selection.
void fillInputs(QWidget& form, const FamilyInputs& family, const QString& folder, DialogCloser& dialogs) {
    const QString date = QString::fromUtf8(family.date);
    const QString portfolio = QString::fromUtf8(family.portfolio);
    const QString currency = QString::fromUtf8(family.currency);
    const QString process = QString::fromUtf8(family.process);
    // What the user can type into: not a box that only shows a choice made elsewhere.
    auto editable = [&form](QWidget* w) {
        const auto* edit = qobject_cast<const QLineEdit*>(w);
        if (const auto* combo = qobject_cast<const QComboBox*>(w); combo != nullptr && combo->isEditable())
            edit = combo->lineEdit();
        return w->isVisibleTo(&form) && w->isEnabled() && (edit == nullptr || !edit->isReadOnly());
    };
    for (QLineEdit* edit : form.findChildren<QLineEdit*>()) {
        const QString name = edit->objectName();
        if (!editable(edit) || qobject_cast<QComboBox*>(edit->parentWidget()))
            continue;
        const bool dateField =
            name.contains(u"fecha"_s, Qt::CaseInsensitive) || edit->inputMask().contains(u'/');
        if (dateField && !edit->isReadOnly() && emptyDate(edit) &&
            !name.contains(u"anterior"_s, Qt::CaseInsensitive)) {
            edit->setText(date);
            emit edit->editingFinished();
        } else if (name.contains(u"cartera"_s, Qt::CaseInsensitive) && edit->text().isEmpty()) {
            edit->setText(portfolio);
            emit edit->editingFinished();
        }
    }
    pointFolderFields(form, folder);
    for (QDateEdit* edit : form.findChildren<QDateEdit*>())
        if (editable(edit))
            edit->setDate(QDate::fromString(date, u"dd/MM/yyyy"_s));
    auto choose = [](QComboBox* combo, const QString& text) {
        const int index = combo->findText(text);
        if (index >= 0)
            combo->setCurrentIndex(index);
        else if (combo->isEditable())
            combo->setEditText(text);
    };
    const QString classification = QString::fromUtf8(family.classification);
    for (QComboBox* combo : form.findChildren<QComboBox*>()) {
        const QString name = combo->objectName();
        if (!classification.isEmpty() && editable(combo) && name.contains(u"clasif"_s, Qt::CaseInsensitive)) {
            choose(combo, classification);
            continue;
        }
        if (!editable(combo) || !combo->currentText().isEmpty())
            continue;
        if (name.contains(u"cartera"_s, Qt::CaseInsensitive))
            choose(combo, portfolio);
        else if (name.compare(u"edMoneda"_s, Qt::CaseInsensitive) == 0)
            choose(combo, currency);
        else if (!process.isEmpty() && name.contains(u"proceso"_s, Qt::CaseInsensitive))
            choose(combo, process);
        else
            for (int i = 0; i < combo->count(); ++i)
                if (!combo->itemText(i).trimmed().isEmpty()) {
                    combo->setCurrentIndex(i);
                    break;
                }
    }
    // Ticked as the user ticks it, once the process is chosen: its window gets the README's choice.
    for (QCheckBox* check : form.findChildren<QCheckBox*>())
        if (family.tickPortfolios && check->objectName() == u"Chk_Carteras" && editable(check) &&
            !check->isChecked()) {
            dialogs.pick = QString::fromUtf8(family.pick);
            check->click();
            dialogs.pick.clear();
        }
    for (const Tick& tick : kTicks)
        if (form.objectName().compare(QLatin1String(tick.formName), Qt::CaseInsensitive) == 0)
            if (auto* check = form.findChild<QCheckBox*>(QLatin1String(tick.checkBox)))
                check->setChecked(true);
}

void press(QAbstractButton* button, QStringList& faults);

// A closing picked from its search rather than typed: the search's first row.
void pickClosing(QWidget& form, DialogCloser& dialogs, QStringList& faults) {
    auto* search = form.findChild<QPushButton*>(u"BtnBuscaFechaCierre"_s);
    if (search == nullptr || !search->isVisibleTo(&form) || !search->isEnabled())
        return;
    dialogs.acceptSearches = true;
    press(search, faults);
    dialogs.acceptSearches = false;
}

// Presses a button as the user does; what it throws is a fault of the leaf.
void press(QAbstractButton* button, QStringList& faults) {
    try {
        button->click();
        QCoreApplication::processEvents();
    } catch (const std::exception& error) {
        faults << u"exception from \""_s + button->text() + u"\": "_s + QString::fromUtf8(error.what());
    } catch (...) {
        faults << u"exception from \""_s + button->text() + u'"';
    }
}

QPushButton* buttonOf(QWidget& form, const QStringList& texts) {
    for (QPushButton* button : form.findChildren<QPushButton*>())
        if (button->isVisibleTo(&form) && button->isEnabled() &&
            texts.contains(button->text().remove(u'&').simplified()))
            return button;
    return nullptr;
}

// The file a template button wrote: the one saved through a dialog, else the newest in the
// program's temporary folder.
QString writtenTemplate(const WalkUi& ui, const QString& savedBefore, const QDateTime& since) {
    if (ui.lastSaved != savedBefore && QFileInfo::exists(ui.lastSaved))
        return ui.lastSaved;
    const QFileInfoList files = QDir(DM_Comun().directorio_temp()).entryInfoList(QDir::Files, QDir::Time);
    return !files.isEmpty() && files.first().lastModified() >= since ? files.first().filePath() : QString();
}

// The sample lines of a template whose first row is titles, as a file of their own beside it; empty
// when the titles stand alone or the file could not be read or written (said in faults).
QString sampleLinesOf(const QString& sample, QStringList& faults) {
    QFile file(sample);
    if (!file.open(QIODevice::ReadOnly)) {
        faults << u"template unreadable"_s;
        return {};
    }
    QByteArray lines = file.readAll();
    lines = lines.mid(lines.indexOf('\n') + 1);
    if (lines.trimmed().isEmpty())
        return {};  // titles alone: nothing to load
    const QString data = QFileInfo(sample).dir().filePath(u"muestra_"_s + QFileInfo(sample).fileName());
    QFile out(data);
    if (!out.open(QIODevice::WriteOnly) || out.write(lines) != lines.size()) {
        faults << u"sample not written"_s;
        return {};
    }
    out.close();
    return data;
}

// A template whose title row asks to be deleted before the file is loaded.
bool titledTemplate(const QString& sample) {
    QFile file(sample);
    return file.open(QIODevice::ReadOnly) && file.readLine().contains("ELIMINAR ESTA FILA");
}

// Loads that read every line as data although their template's first line holds its titles, which
// the load lists as refused: the user loads the sample lines alone.
const char* const kUnmarkedTitles[] = {"FrmCargaEndoso"};

bool unmarkedTitles(const QWidget& form) {
    for (const char* name : kUnmarkedTitles)
        if (form.objectName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QLineEdit* fileField(QWidget& form) {
    for (QLineEdit* edit : form.findChildren<QLineEdit*>())
        if (edit->objectName().startsWith(u"FilenameEdit"_s) && edit->isVisibleTo(&form))
            return edit;
    return nullptr;
}

bool isFieldLoad(QWidget& form) {
    return fileField(form) != nullptr && buttonOf(form, {u"Estructura"_s}) != nullptr &&
           buttonOf(form, {u"Carga"_s, u"Cargar"_s}) != nullptr;
}

// A load of another frame: "Estructura" writes the template, the file field takes it, "Carga" loads.
bool runFieldLoad(QWidget& form, WalkUi& ui, QStringList& faults) {
    if (!isFieldLoad(form))
        return false;
    QLineEdit* field = fileField(form);
    QPushButton* structure = buttonOf(form, {u"Estructura"_s});
    QPushButton* load = buttonOf(form, {u"Carga"_s, u"Cargar"_s});
    const QString savedBefore = ui.lastSaved;
    const QDateTime since = QDateTime::currentDateTime().addSecs(-1);
    press(structure, faults);
    const QString sample = writtenTemplate(ui, savedBefore, since);
    if (sample.isEmpty()) {
        faults << u"no sample file written"_s;
        return true;
    }
    const QString data = sampleLinesOf(sample, faults);
    if (data.isEmpty())
        return true;
    ui.toOpen = data;
    field->setText(data);
    press(load, faults);
    return true;
}

// A load's main path: its template's sample written (the fixed-width form where it has one) and
// loaded again. Returns false for a window that is no load.
bool runLoad(QWidget& form, WalkUi& ui, QStringList& faults) {
    auto* load = qobject_cast<reports::FileLoadWindow*>(&form);
    if (load == nullptr)
        return runFieldLoad(form, ui, faults);
    if (!load->Btn_Estru_Txt->isVisibleTo(load) && !load->Btn_Estru_Csv->isVisibleTo(load))
        return false;  // no template of its own to load
    QString sample;
    if (load->Btn_Estru_Txt->isVisibleTo(load)) {
        press(load->Btn_Estru_Txt, faults);
        sample = ui.lastSaved;
    } else {
        const QString savedBefore = ui.lastSaved;
        const QDateTime since = QDateTime::currentDateTime().addSecs(-1);
        press(load->Btn_Estru_Csv, faults);
        sample = writtenTemplate(ui, savedBefore, since);
    }
    if (sample.isEmpty() || !QFileInfo::exists(sample)) {
        faults << u"no sample file written"_s;
        return true;
    }
    if (titledTemplate(sample) || unmarkedTitles(form)) {
        sample = sampleLinesOf(sample, faults);
        if (sample.isEmpty())
            return true;
    }
    ui.toOpen = sample;
    load->FilenameEdit1->setText(sample);
    press(load->Btn_Estru_Txt->isVisibleTo(load) ? load->Btn_Carga_Txt : load->Btn_Carga_Csv, faults);
    if (load->fCont_Errores > 0)
        faults << u"%1 lines of the sample refused"_s.arg(load->fCont_Errores);
    return true;
}

// Presses the window's main buttons; false when it has none.
bool runMainButtons(QWidget& leaf, QStringList& faults) {
    bool pressed = false;
    const QPointer<QWidget> form(&leaf);
    for (const QStringList& stage : kStages) {
        if (form.isNull())
            break;
        QList<QPointer<QAbstractButton>> buttons;
        for (QPushButton* button : form->findChildren<QPushButton*>())
            if (button->isVisibleTo(form) && stage.contains(button->text().remove(u'&').simplified()))
                buttons << button;
        for (const QPointer<QAbstractButton>& button : buttons) {
            if (button.isNull() || !button->isEnabled())
                continue;
            pressed = true;
            std::cout << "  presses \"" << button->text().toStdString() << "\"\n";
            press(button, faults);
        }
    }
    return pressed;
}

// What the user was told that means the main path failed or is not there.
QStringList toldFaults(const core::ScriptedUi& ui, QWidget* form) {
    QStringList faults;
    for (const core::UiMessage& message : ui.messages()) {
        bool bad = message.kind == core::UiMessageKind::Error || message.kind == core::UiMessageKind::Warning;
        for (const char* refusal : kOutsideService)
            bad = bad && !message.text.startsWith(QString::fromUtf8(refusal));
        if (bad || message.text.contains(u"no disponible"_s, Qt::CaseInsensitive))
            faults << (bad ? u"told: "_s : u"said: "_s) + message.title + u": "_s + message.text;
    }
    for (const core::UiMessage& question : ui.unexpected())
        faults << u"unexpected question: "_s + question.title + u": "_s + question.text;
    for (const QLabel* label : form != nullptr ? form->findChildren<QLabel*>() : QList<QLabel*>())
        if (label->isVisibleTo(form) && label->text().contains(u"no disponible"_s, Qt::CaseInsensitive))
            faults << u"shows: "_s + label->text();
    return faults;
}

}  // namespace

TEST(MenuWalk, EveryLeafOpensFitsAndRunsItsMainActionOnTheDemo) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    QTemporaryDir folder;
    test::TemporaryFolder temp(folder.path());
    WalkUi ui(folder.path());
    core::setUi(&ui);
    // Some windows write beside the program's start folder: the walk's folder takes it all.
    const QString startFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());
    auto window = test::demoMainWindow(test::fit::kScreen);
    // The portfolios the user picks for the runs over a selection: the life portfolio.
    session::storeRunPairs({{u"CORDILLERA"_s, u"VIDA01"_s}});
    const auto started = std::chrono::steady_clock::now();

    // A family of another company is walked in a session of that company, as run.sh starts one.
    const auto sessionCompany = [](const session::MenuEntry& entry) {
        const FamilyInputs* family = familyOf(entry);
        DM_Variables_Menu().sEmpresa_Usuario =
            QString::fromUtf8(family != nullptr ? family->company : "CORDILLERA");
    };
    const int opened = test::visitEveryMenuWindow(
        *window,
        [&](const session::MenuEntry& entry, QWidget& form) {
            SCOPED_TRACE(entry.name.toStdString() + " " + entry.formName.toStdString());
            std::cout << entry.name.toStdString() << " " << entry.formName.toStdString() << '\n';
            ui.clear();
            ui.toOpen.clear();
            ui.lastSaved.clear();
            QStringList faults = test::fit::faultsOf(entry, form, *window);
            const QList<QWidget*> before = QApplication::topLevelWidgets();
            DialogCloser dialogs(&form);
            bool noAction = isRegister(form);
            if (const FamilyInputs* family = familyOf(entry)) {
                fillInputs(form, *family, folder.path(), dialogs);
                pickClosing(form, dialogs, faults);
            } else
                faults << u"no demo inputs for its family"_s;
            const QPointer<QWidget> alive(&form);
            bool acted = runLoad(form, ui, faults);
            if (!acted) {
                QList<QRadioButton*> choices;
                for (const EveryChoice& every : kEveryChoice)
                    if (entry.formName.compare(QLatin1String(every.formName), Qt::CaseInsensitive) == 0)
                        for (QRadioButton* radio : form.findChildren<QRadioButton*>())
                            if (radio->objectName().startsWith(QLatin1String(every.radioPrefix)))
                                choices << radio;
                for (QRadioButton* radio : choices) {
                    std::cout << " choosing " << radio->text().toStdString() << '\n';
                    radio->click();
                    acted = runMainButtons(form, faults) || acted;
                    if (const QString empty = emptyTable7(form, *radio); !empty.isEmpty())
                        faults << empty;
                }
                if (choices.isEmpty())
                    acted = runMainButtons(form, faults);
            }
            // A load that lists refused lines has not loaded its sample.
            if (acted && alive &&
                (qobject_cast<reports::FileLoadWindow*>(alive.data()) || isFieldLoad(*alive)))
                for (const QString& dialog : dialogs.opened)
                    if (dialog.contains(u"\"ERRORES"_s, Qt::CaseInsensitive))
                        faults << u"sample lines refused: "_s + dialog;
            if (acted && alive && isFieldLoad(*alive))
                for (const core::UiMessage& message : ui.messages())
                    if (message.kind == core::UiMessageKind::Information &&
                        message.text.contains(u" con err"_s, Qt::CaseInsensitive))
                        faults << u"load ended with errors: "_s + message.text;
            if (alive.isNull())
                faults << u"the window closed itself"_s;
            for (const NoAction& none : kNoAction)
                noAction = noAction ||
                           entry.formName.compare(QString::fromUtf8(none.formName), Qt::CaseInsensitive) == 0;
            if (!acted && !noAction)
                faults << u"no known main action"_s;
            faults << toldFaults(ui, alive.data());

            EXPECT_EQ(faults.join(u"\n"_s).toStdString(), std::string());
            if (!dialogs.opened.isEmpty())
                std::cout << entry.name.toStdString() << " opened "
                          << dialogs.opened.join(u", "_s).toStdString() << '\n';

            // What the leaf left open on its own goes with it.
            test::closeProgressWindows();
            for (QWidget* top : QApplication::topLevelWidgets())
                if (!before.contains(top) && top != window.get() && top != alive.data() && top->isVisible())
                    top->close();
        },
        sessionCompany);
    DM_Variables_Menu().sEmpresa_Usuario = u"CORDILLERA"_s;
    EXPECT_EQ(opened, session::MenuCatalog::entries().size());
    std::cout << "walked " << opened << " leaves in "
              << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started)
                     .count()
              << " s\n";
    QDir::setCurrent(startFolder);
    core::setUi(&env.ui());
}

namespace {

// What writes a file: the captions of the file stage and of the exports, and the buttons whose
// names say they write (a "Detalle" button named BTN_Excel, a template's Btn_Estru_Txt).
const QStringList kFileCaptions = {u"Exportar a Excel"_s, u"Excel"_s, u"Estructura"_s};
const QRegularExpression kFileButtonName(u"excel|genera|txt|xml|json|csv|archivo|estru|plano"_s,
                                         QRegularExpression::CaseInsensitiveOption);

// Buttons that pick a file to read or load one write nothing.
bool readsFiles(const QString& text) {
    return text == u"..." || text.startsWith(u"Carga"_s);
}

// A window with an output folder of its own may write its files in its run.
bool hasFolderField(QWidget& form) {
    for (QLineEdit* edit : form.findChildren<QLineEdit*>())
        if (edit->isVisibleTo(&form) && edit->objectName().contains(u"director"_s, Qt::CaseInsensitive))
            return true;
    return false;
}

QList<QPointer<QAbstractButton>> fileButtons(QWidget& form) {
    const bool runWrites = hasFolderField(form);
    QList<QPointer<QAbstractButton>> buttons;
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
        const QString text = button->text().remove(u'&').simplified();
        if (button->isVisibleTo(&form) && button->isEnabled() && !readsFiles(text) &&
            ((runWrites && kStages[0].contains(text)) || kStages[1].contains(text) ||
             kFileCaptions.contains(text) || kFileButtonName.match(button->objectName()).hasMatch()))
            buttons << button;
    }
    return buttons;
}

// Every file under the folder with its size and time, to see what a press wrote.
QStringList filesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        files << file.filePath() + u' ' + QString::number(file.size()) + u' ' +
                     QString::number(file.lastModified().toMSecsSinceEpoch());
    }
    files.sort();
    return files;
}

// Where the program writes on its own: the session's workbook folder and the system's temporary
// folder, both put back however the test ends.
class OutputFolders {
  public:
    OutputFolders() : excel_(DM_Variables_Menu().sDirExcel), temp_(qgetenv("TMPDIR")) {}
    ~OutputFolders() { point(QFile::decodeName(temp_)); }
    void point(const QString& folder) {
        DM_Variables_Menu().sDirExcel = folder.isEmpty() ? excel_ : folder + u'/';
        qputenv("TMPDIR", folder.isEmpty() ? temp_ : QFile::encodeName(folder));
    }

  private:
    QString excel_;
    QByteArray temp_;
};

}  // namespace

// A full disk or a folder without the right to write, under every button of every leaf that
// writes a file: the leaf's run first into a good folder, then each file button into a folder that
// refuses every write (a folder under a plain file refuses it whoever runs the test). Each press
// must leave the program running and tell the user why nothing was written.
TEST(MenuWalk, EveryFileButtonIntoAFolderThatRefusesWritesSaysWhyAndTheProgramStays) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    QTemporaryDir folder;
    test::TemporaryFolder temp(folder.path());
    const QString plug = QDir(folder.path()).filePath(u"lleno"_s);
    {
        QFile file(plug);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString refusing = plug + u"/salida"_s;
    WalkUi ui(folder.path());
    core::setUi(&ui);
    const QString startFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());
    auto window = test::demoMainWindow(test::fit::kScreen);
    session::storeRunPairs({{u"CORDILLERA"_s, u"VIDA01"_s}});
    OutputFolders outputs;
    outputs.point(folder.path());
    int pressed = 0;

    test::visitEveryMenuWindow(*window, [&](const session::MenuEntry& entry, QWidget& form) {
        SCOPED_TRACE(entry.name.toStdString() + " " + entry.formName.toStdString());
        std::cout << entry.name.toStdString() << " " << entry.formName.toStdString() << '\n';
        ui.clear();
        ui.toOpen.clear();
        ui.setFolder(folder.path());
        outputs.point(folder.path());
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        QStringList faults;
        const QPointer<QWidget> alive(&form);
        {
            DialogCloser dialogs(&form);
            if (const FamilyInputs* family = familyOf(entry)) {
                fillInputs(form, *family, folder.path(), dialogs);
                pickClosing(form, dialogs, faults);
            }
            for (QPushButton* button : form.findChildren<QPushButton*>())
                if (alive && button->isVisibleTo(&form) && button->isEnabled() &&
                    kStages[0].contains(button->text().remove(u'&').simplified()))
                    press(button, faults);
            faults.clear();  // the runs are the first walk's; here only the files count

            ui.setFolder(refusing);
            outputs.point(refusing);
            const QList<QPointer<QAbstractButton>> buttons =
                alive ? fileButtons(form) : QList<QPointer<QAbstractButton>>();
            if (alive)
                pointFolderFields(form, refusing);
            for (const QPointer<QAbstractButton>& button : buttons) {
                if (button.isNull() || !button->isEnabled())
                    continue;
                ++pressed;
                const QString caption = button->objectName() + u" \""_s + button->text() + u'"';
                const qsizetype said = ui.messages().size();
                const QStringList untouched = filesUnder(folder.path());
                QStringList escaped;
                press(button, escaped);
                faults << escaped;
                QStringList told;
                for (qsizetype i = said; i < ui.messages().size(); ++i) {
                    const core::UiMessage& message = ui.messages()[i];
                    if (message.kind == core::UiMessageKind::Error ||
                        message.kind == core::UiMessageKind::Warning)
                        told << message.text;
                }
                std::cout << "  " << caption.toStdString() << ": " << told.join(u" | "_s).toStdString()
                          << '\n';
                // A window that writes beside the program's start folder is not refused there.
                const bool wroteElsewhere = filesUnder(folder.path()) != untouched;
                if (!escaped.isEmpty() || !told.isEmpty() || wroteElsewhere || button.isNull() || !alive)
                    continue;
                // Silence is a fault only where the same press writes a file into a folder that
                // takes it (a button with nothing to write may well say nothing).
                ui.setFolder(folder.path());
                outputs.point(folder.path());
                pointFolderFields(form, folder.path());
                const QStringList earlier = filesUnder(folder.path());
                QStringList again;
                if (button->isEnabled())
                    press(button, again);
                if (filesUnder(folder.path()) != earlier)
                    faults << caption + u": said nothing when its file could not be written"_s;
                ui.setFolder(refusing);
                outputs.point(refusing);
                if (alive)
                    pointFolderFields(form, refusing);
            }
            if (alive.isNull())
                faults << u"the window closed itself"_s;
            for (const core::UiMessage& question : ui.unexpected())
                faults << u"unexpected question: "_s + question.title + u": "_s + question.text;
        }
        EXPECT_EQ(faults.join(u"\n"_s).toStdString(), std::string());
        test::closeProgressWindows();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (!before.contains(top) && top != window.get() && top != alive.data() && top->isVisible())
                top->close();
    });
    EXPECT_GT(pressed, 0);
    QDir::setCurrent(startFolder);
    core::setUi(&env.ui());
}
