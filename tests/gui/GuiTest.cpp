#include "gui/GuiTest.h"

#include "widgets/Look.h"

#include <QPointer>
#include <QProgressDialog>

namespace zeb {

std::unique_ptr<QApplication> MakeOffscreenApplication(int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    // That platform warns of every window request that it has no desktop for.
    static const QtMessageHandler standard =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith("This plugin does not support")) {
                standard(type, context, text);
            }
        });
    auto application = std::make_unique<QApplication>(argc, argv);
    ApplyLook();
    return application;
}

CDialogScripts::CDialogScripts() {
    qApp->installEventFilter(this);
}

CDialogScripts::~CDialogScripts() {
    EXPECT_EQ(m_scripts.size(), 0U) << "A dialog that was expected never opened.";
}

bool CDialogScripts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || event->spontaneous()) {
        return false;
    }
    // A progress window asks nothing, and opens only when the work is slow: it is left to run.
    if (qobject_cast<QProgressDialog*>(watched)) {
        return false;
    }
    if (const QPointer dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isModal()) {
        // Posted, so that the script runs inside the dialog's own event loop.
        QMetaObject::invokeMethod(
            this, [this, dialog] { dialog ? Play(*dialog) : void(); }, Qt::QueuedConnection);
    }
    return false;
}

void CDialogScripts::Play(QDialog& dialog) {
    if (m_scripts.empty()) {
        ADD_FAILURE() << "Unexpected dialog: " << dialog.windowTitle().toStdString();
    } else {
        const auto script = std::move(m_scripts.front());
        m_scripts.pop_front();
        try {
            script(dialog);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
    if (dialog.isVisible()) {
        dialog.reject();
    }
}

} // namespace zeb
