#include "import/ImportDlg.h"

#include "import/ImportValues.h"
#include "import/Importer.h"
#include "platform/Folders.h"
#include "platform/Platform.h"
#include "tablelayer/OpenRefusal.h"
#include "widgets/Busy.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>

namespace zeb {
namespace {

const QString Caption = "Import File";
constexpr qint64 ProgressInterval = 100; // ms

template <class List = QListWidget>
List* FieldList(const QString& name) {
    auto* list = Named(name, new List);
    list->setMinimumSize(Scaled(170), Scaled(140));
    return list;
}

} // namespace

/// The list of the phone book's fields, which tells a selection made with the keyboard from one made
/// otherwise, and says when the keyboard leaves it.
class CFieldList final : public QListWidget {
public:
    [[nodiscard]] bool Keyed() const { return m_keyed; }

    std::function<void()> left;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const QScopedValueRollback keyed(m_keyed, true);
        QListWidget::keyPressEvent(event);
        // A key that moves to the row the list already stood on, unselected, as it does once it has taken
        // the focus, selects it as a move to any other row would.
        static constexpr int Moves[]{Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                                     Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
        if (std::ranges::find(Moves, event->key()) != std::end(Moves) && currentItem() &&
            !currentItem()->isSelected())
            currentItem()->setSelected(true);
    }

    void focusOutEvent(QFocusEvent* event) override {
        QListWidget::focusOutEvent(event);
        if (left)
            left();
    }

private:
    bool m_keyed = false;
};

CImportDlg::CImportDlg(Platform& platform)
    : CDialog(platform, "Import Phone Book"),
      m_pairing(ImportFieldCount),
      m_fileName(Named("File Name", new QLineEdit)),
      m_fromList(FieldList("From File Fields")),
      m_toList(FieldList<CFieldList>("To File Fields")),
      m_duplicates(new CRadioGroup({"&Add Records", "&Discard Records"})),
      m_progress(Named("Progress", new QLabel)) {
    m_fileName->setReadOnly(true);
    m_fileName->setMinimumWidth(Scaled(120));
    auto* fileButton = PictureButton("file", "Choose File", [this] { OnFileButton(); });
    auto* clear = Button("<-- &Clear", [this] { OnClearMapping(); });
    auto* destination = new QLabel("File Name: DATAFILE.DBF");

    setLayout(Column{
        Group{"Import File (See Help for how to map fields for import file)",
              Row{Grow(Group{"Import From file Information",
                             Column{Row{"File Name", Grow(m_fileName), fileButton}, "F&rom File Fields",
                                    Grow(m_fromList)}}),
                  Column{Stretch, clear, Stretch},
                  Grow(Group{"Import To file Information",
                             Column{destination, Group{"Add or Discard Duplicated Records ?", m_duplicates},
                                    "&To File Fields", Grow(m_toList)}})}},
        m_progress,
        Buttons{Ok(), Cancel("&Exit"), Help(HelpTopic::Import)},
    });
    m_toList->addItems(ImportFieldCaptions());
    connect(m_fromList, &QListWidget::currentRowChanged, this, &CImportDlg::OnSelchangeFromFields);
    // A field is paired when it is selected, by a click or the keyboard: the list's taking the focus makes
    // a row current without selecting it, and pairs nothing. The fields that the arrow keys pass over on
    // their way are paired only while the selection stands on them, and those taken from other columns
    // go back to them; where the keys stop, or the keyboard leaves the list, the pairing stays.
    connect(m_toList, &QListWidget::itemSelectionChanged, this, [this] {
        if (const QList<QListWidgetItem*> selected = m_toList->selectedItems(); !selected.isEmpty())
            OnSelchangeToFields(m_toList->row(selected.front()));
    });
    m_toList->left = [this] { m_pairing.EndWalk(); };
    fileButton->setFocus();
}

CImportDlg::~CImportDlg() {
    if (m_destination.IsOpen())
        std::ignore = m_destination.Table().Flush();
}

bool CImportDlg::OpenDestination() {
    const CDbContext context(QFile::encodeName(DataFolder(m_platform.settings)).toStdString());
    if (const Result<> opened = m_destination.Open(context); !opened) {
        m_platform.messages.Stop(OpenRefusal(
            "DATAFILE", DataFolder(m_platform.settings), opened.error(),
            "Unable to open Destination Phone Book file DATAFILE.DBF,\r\nPlease make sure you have exited "
            "ZEB Organizer with\r\nCaller ID application before doing importing"));
        return false;
    }
    return true;
}

void CImportDlg::OnFileButton() {
    ChooseSource(ChooseFile("Open", m_fileName->text().isEmpty() ? QDir::homePath() : m_fileName->text()));
}

void CImportDlg::ChooseSource(const QString& path) {
    if (path.isEmpty() || m_ending)
        return;
    m_source.reset();
    m_pairing.Reset();
    m_selectedColumn = -1;
    {
        const QSignalBlocker blocker(m_fromList);
        m_fromList->clear();
    }
    m_toList->setCurrentRow(-1);
    m_fileName->setText(QDir::toNativeSeparators(path));
    m_fileName->setToolTip(m_fileName->text());
    const std::optional<ImportSourceKind> kind = DetectSourceKind(path);
    if (!kind) {
        m_fileName->clear();
        m_fileName->setToolTip({});
        return;
    }
    if (m_ending)
        return;
    // A text is read through once, and a table without a code page sampled, before the columns show.
    auto source = [&] {
        const CWaitCursor wait;
        return OpenImportSource(path, *kind);
    }();
    if (!source) {
        m_platform.messages.Warn(source.error(), Caption);
        return;
    }
    m_source = *std::move(source);
    m_kind = *kind;
    ListColumns();
}

std::optional<ImportSourceKind> CImportDlg::DetectSourceKind(const QString& path) {
    if (IsDbaseName(path))
        return ImportSourceKind::Dbase;
    const bool comma = IsCommaName(path);
    QMessageBox question(QMessageBox::Question, Caption,
                         comma ? "Is this file a Comma Delimited file (Fields are separated by commas) ?\n"
                                 "If select no then it must be Tab Delimited."
                               : "Is this file a Tab Delimited file (Fields are separated by Tabs) ?\n"
                                 "If select no then it must be Comma Delimited.",
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    question.setDefaultButton(QMessageBox::Yes);
    RunModal(question);
    if (question.result() == QMessageBox::Cancel || question.result() == QMessageBox::Rejected)
        return std::nullopt;
    const bool yes = question.result() == QMessageBox::Yes;
    return yes == comma ? ImportSourceKind::CommaDelimited : ImportSourceKind::TabDelimited;
}

void CImportDlg::ListColumns() {
    const QSignalBlocker blocker(m_fromList);
    for (const QString& column : m_source->Columns())
        m_fromList->addItem(column);
    if (m_fromList->count() > 0) {
        m_fromList->setCurrentRow(0);
        m_selectedColumn = 0;
    }
    ShowPairing(m_selectedColumn);
}

void CImportDlg::ShowPairing(int column) {
    if (!m_source)
        return;
    const QSignalBlocker blocker(m_toList);
    m_toList->setCurrentRow(m_pairing.FieldOf(column));
    for (int row = 0; row < m_fromList->count(); ++row) {
        const int field = m_pairing.FieldOf(row);
        QString text = m_source->Columns().value(row);
        if (field >= 0)
            text += QString("  \u2192  ") + ImportFieldCaptions().value(field);
        m_fromList->item(row)->setText(text);
    }
    FitFromList();
}

void CImportDlg::FitFromList() {
    // A column with its field is a long line: the list grows to show it whole, as far as the screen allows.
    const int wanted = m_fromList->sizeHintForColumn(0) + 2 * m_fromList->frameWidth() +
                       m_fromList->verticalScrollBar()->sizeHint().width() + Scaled(4);
    const QRect room = screen()->availableGeometry();
    const int others = frameGeometry().width() - m_fromList->width();
    const int width = std::min(wanted, room.width() - others);
    if (width <= m_fromList->minimumWidth())
        return;
    // The window grows at its right edge, and the window system may do so later: move it in ahead.
    const int overflow = frameGeometry().right() + std::max(0, width - m_fromList->width()) - room.right();
    m_fromList->setMinimumWidth(width);
    if (isVisible() && overflow > 0)
        move(std::max(room.left(), x() - overflow), y());
}

void CImportDlg::OnSelchangeFromFields(int column) {
    m_pairing.EndWalk();
    m_selectedColumn = column;
    ShowPairing(column);
}

void CImportDlg::OnSelchangeToFields(int field) {
    if (!m_source || m_selectedColumn < 0 || field < 0)
        return;
    if (m_toList->Keyed())
        m_pairing.Step(m_selectedColumn, field);
    else
        m_pairing.Pair(m_selectedColumn, field);
    ShowPairing(m_selectedColumn);
}

void CImportDlg::OnClearMapping() {
    if (!m_source || m_selectedColumn < 0) {
        m_platform.sound.Beep();
        return;
    }
    m_pairing.Unpair(m_selectedColumn);
    m_selectedColumn = -1;
    const QSignalBlocker blocker(m_fromList);
    m_fromList->setCurrentRow(-1);
    ShowPairing(-1);
}

void CImportDlg::OnOK() {
    if (m_ending)
        return;
    if (!m_destination.IsOpen() || !m_source) {
        m_platform.messages.Warn("You have to setup valid From and To Files in order to import !", Caption);
        return;
    }
    if (m_pairing.IsEmpty()) {
        m_platform.messages.Warn("You have to setup Mapping between From and To Files in order to import !",
                                 Caption);
        return;
    }
    const Duplicates duplicates = m_duplicates->Current() == 1 ? Duplicates::Discard : Duplicates::Add;
    const std::optional<int> total = m_source->RecordCount();
    const auto showCount = [&](const ImportCounts& counts) {
        m_progress->setText(total ? QString("Number of record(s) read = %1/%2").arg(counts.read).arg(*total)
                                  : QString("Number of record(s) read = %1").arg(counts.read));
    };
    QElapsedTimer sinceShown;
    const auto show = [&](const ImportCounts& counts) {
        // The count is shown as often as it can be read, not for every record.
        if (!sinceShown.isValid() || sinceShown.hasExpired(ProgressInterval)) {
            showCount(counts);
            sinceShown.start();
        }
        PumpWaitingMessages();
        return !m_ending;
    };
    show({});
    ImportCounts counts;
    {
        const CWaitCursor wait;
        const QScopedValueRollback importing(m_importing, true);
        counts = ImportRecords(m_destination, *m_source, m_pairing, duplicates, show);
    }
    showCount(counts);
    if (m_ending) {
        done(QDialog::Rejected);
        return;
    }
    m_platform.messages.Plain(ClosingMessage(counts, m_kind, duplicates), Caption);
    m_progress->clear();
}

void CImportDlg::RequestEnd() {
    m_ending = true;
    if (m_importing)
        return; // The run ends the dialog once it has stopped.
    // A question, message or file chooser goes first; the dialog then, once the code that opened it
    // has seen it go.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* other = qobject_cast<QDialog*>(window); other && other != this && other->isVisible())
            other->done(QDialog::Rejected);
    }
    QMetaObject::invokeMethod(
        this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
}

} // namespace zeb
