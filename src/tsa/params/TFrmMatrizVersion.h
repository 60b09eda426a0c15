#pragma once
// The one frame of the windows that keep the adequacy test's parameter matrices: a version is found
// by its process (or scenario) code, validity and, in some tables, instrument; its rows are edited in
// memory and the whole version is saved at once, replacing what was stored under its key in one
// transaction. Each window gives its table, its columns and the few ways it differs.

#include <QWidget>
#include <functional>
#include <vector>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "session/register/RecordEditor.h"
#include "tsa/params/MatrixVersion.h"

#include "core/QtForward.h"

namespace core {
class Database;
}
namespace session {
class TwoListPicker;
}

namespace tsa::params {

class MatrixRowsModel;

// The calling context: the risk-based capital branch keeps its matrices under scenario codes.
bool cbrContext();

// The process (TSA) or scenario (CBR) code list of a window, as its first showing sets it up; on
// the TSA branch the default process code is put into the list when empty (always, with
// defaultAlways), and the list is shown only to who may choose another process. False when the TSA
// branch has no default process: the caller closes.
bool configureProcessCode(QWidget* window, QLabel* label, QComboBox* combo, bool defaultAlways);

struct MaintainerOptions {
    enum class Editor { Grid, InstrumentLists, DialogRows };
    enum class ModifyNeeds { Nothing, StartDate, Instrument };

    QString formName;  // the window's objectName
    QString caption;
    QString notInListTitle;  // title of "¡Código Proceso Incorrecto!"
    MatrixTable table;
    QString rowsName;  // the memory table's name
    Editor editor = Editor::Grid;
    QString gridCaption;  // the bar above the grid, when any
    QString startLabel = QStringLiteral("Fecha Desde ");
    QString startMissingMessage = QStringLiteral("Debe Ingresar Fecha Desde\nNo se Grabará Registro");
    QString searchButtonName = QStringLiteral("BTN_Busca_Castigos");
    bool searchDisabledDuringEdit = false;
    bool insertSetsToday = true;
    // The search empties the key edits first (and, for a table keyed by instrument, the rows).
    bool searchClearsKeys = false;
    ModifyNeeds modifyNeeds = ModifyNeeds::Nothing;
    QString modifyMessage;
    bool modifyRemembersEnd = true;
    QString deleteNeedsStartMessage = QStringLiteral("Debe Ingresar Fecha Desde ");
    QString instrumentMissingMessage = QStringLiteral("Debe Ingresar Instrumento ");
    bool endNotBeforeStart = false;
    bool rowsStayAfterDelete = false;
    QString editModeMessage = QStringLiteral("Debe estas en modo de edición");
    bool rowRemovalAsks = true;
    QString rowRemovalCaption = QStringLiteral("Elimina ");
};

class TFrmMatrizVersion : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmMatrizVersion(MaintainerOptions options, QWidget* parent = nullptr);
    ~TFrmMatrizVersion() override;

    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Confirma = nullptr;
    QPushButton* BTN_Cancela = nullptr;
    QToolButton* btnCC = nullptr;
    QLabel* Label_Proceso = nullptr;
    QComboBox* ed_Cod_proceso = nullptr;
    QComboBox* EdInstrumento = nullptr;  // tables keyed by instrument only
    QLineEdit* edFechaDesde = nullptr;
    QLineEdit* edFechaHasta = nullptr;      // hidden for a table with one date
    std::vector<QComboBox*> keyCodeFields;  // one per key code of the table
    QPushButton* BTN_Busca = nullptr;       // objectName from the options
    QGroupBox* grpAnos = nullptr;           // tables with years only
    QLineEdit* edAnos_emi_desde = nullptr;
    QLineEdit* edAnos_emi_hasta = nullptr;
    QTableView* Grilla = nullptr;
    session::TwoListPicker* Listas = nullptr;  // the instrument lists
    QMenu* PopupGrilla = nullptr;

    core::MemTable Tbl_Filas;
    TDateTime fFecha_Aux = 0;

    // The configuration of the first showing by the calling context; false when the TSA branch has
    // no default process (the window then closes). Later showings keep it.
    bool configureContext();
    // The caller's code, kept by the configuration.
    void setCode(const QString& code);
    QString code() const;
    VersionKey currentKey() const;
    Years currentYears() const;
    session::reg::RecordEditor::State state() const { return editor_.state(); }
    MatrixRowsModel* rowsModel() const { return model_; }
    const MaintainerOptions& options() const { return options_; }

    void BTN_InsertarClick();
    void BTN_ModificarClick();
    bool BTN_ConfirmaClick();
    void BTN_CancelaClick();
    void BTN_EliminarClick();
    // The search: the code check, the stored versions and, when one is picked, its rows.
    void BTN_BuscaClick();
    // Shows a stored version as if picked in the search.
    void loadVersion(const VersionKey& key);
    void Elimina1Click();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Hooks of the windows that differ.
    virtual void fillNewVersion() {}
    virtual bool checkSave() { return true; }
    virtual void afterReplace(core::Database&) {}
    virtual void afterDelete(core::Database&) {}
    virtual bool mayRemoveRow(int) { return true; }
    virtual void rowsShown() {}
    // A row of the grid, current, for the pop-up entries; -1 for none.
    int currentGridRow() const;
    bool codeGiven();
    void refreshRows();
    void showState(session::reg::RecordEditor::State state);
    void addPopupEntry(QAction* action);
    // A pop-up entry of the grid, with its object name and caption, that runs handler.
    void addPopupEntry(const char* name, const QString& caption, const std::function<void()>& handler);
    // The memory row of the grid's current row when both its bounds are given; otherwise the
    // message of the first one missing, and -1.
    int rowWithBounds(const QString& lower, const QString& lowerMissing, const QString& upper,
                      const QString& upperMissing);

    MaintainerOptions options_;
    session::reg::RecordEditor editor_;
    MatrixRowsModel* model_ = nullptr;
    QLabel* gridCaption_ = nullptr;

  private:
    void build();
    QHBoxLayout* buildTools();
    QGridLayout* buildKeys();
    QComboBox* keyCodeField(const KeyCode& k);
    void buildYearsAndCaption(QVBoxLayout* layout);
    void buildRows(QVBoxLayout* layout);
    void clearScreen();
    bool validate();
    void loadInstrumentLists();
    void collectListRows();
    bool configured_ = false;
    bool deleting_ = false;
};

}  // namespace tsa::params
