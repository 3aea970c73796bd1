// Starting programs with QProcess, and the X11 side of finding and raising
// their windows, spoken over Qt's own xcb connection. Outside X11 only the
// starting works.

#include "XwdToolLauncher.h"

#include <QGuiApplication>
#include <QProcess>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// ICCCM WM_STATE value of a minimised window.
constexpr std::uint32_t IconicState = 3;
// EWMH source indication of a request on the user's behalf (like a pager):
// window managers honour it without focus-stealing checks.
constexpr std::uint32_t SourceUser = 2;

// An xcb reply or error that frees itself.
template <typename T>
struct TFreed {
    T* p = nullptr;
    explicit TFreed(T* ptr) : p(ptr) {}
    ~TFreed() { std::free(p); }
    TFreed(const TFreed&) = delete;
    TFreed& operator=(const TFreed&) = delete;
    T* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

class TDesktopToolLauncher : public IToolLauncher {
public:
    TDesktopToolLauncher()
    {
        if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                : nullptr)
            FConnection = x11->connection();
        if (FConnection && xcb_connection_has_error(FConnection))
            FConnection = nullptr;
    }

    qint64 StartDetached(const QString& program, const QStringList& arguments) override
    {
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        qint64 pid = 0;
        if (!process.startDetached(&pid))
            return 0;
        return pid;
    }

    bool CanFindWindows() const override { return FConnection != nullptr; }

    void EnumWindows(const std::function<bool(TWindowHandle)>& visit) override
    {
        if (!FConnection)
            return;
        for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(FConnection));
             it.rem; xcb_screen_next(&it)) {
            for (TWindowHandle w : TopLevelWindows(it.data->root))
                if (!visit(w))
                    return;
        }
    }

    qint64 WindowProcessId(TWindowHandle window) override
    {
        const std::vector<std::uint32_t> pid =
            Cardinals(window, Atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
        return pid.empty() ? 0 : qint64(pid.front());
    }

    bool BringWindowToTop(TWindowHandle window) override
    {
        if (!FConnection || !Exists(window))
            return false;
        const std::uint32_t above = XCB_STACK_MODE_ABOVE;
        Check(xcb_configure_window_checked(FConnection, window, XCB_CONFIG_WINDOW_STACK_MODE, &above));
        Activate(window);
        return true;
    }

    bool IsIconic(TWindowHandle window) override
    {
        const xcb_atom_t wmState = Atom("WM_STATE");
        const std::vector<std::uint32_t> state = Cardinals(window, wmState, wmState);
        return !state.empty() && state.front() == IconicState;
    }

    void ShowNormal(TWindowHandle window) override
    {
        if (!FConnection)
            return;
        // Mapping a minimised window is its way back to the normal state.
        Check(xcb_map_window_checked(FConnection, window));
        Activate(window);
    }

private:
    xcb_atom_t Atom(const char* name)
    {
        const xcb_intern_atom_cookie_t cookie =
            xcb_intern_atom(FConnection, 0, std::uint16_t(std::strlen(name)), name);
        TFreed<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(FConnection, cookie, nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // A property of 32-bit values of the given type; empty when absent.
    std::vector<std::uint32_t> Cardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
    {
        if (!FConnection || property == XCB_ATOM_NONE)
            return {};
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(FConnection, 0, window, property, type, 0, 65536);
        xcb_generic_error_t* error = nullptr;
        TFreed<xcb_get_property_reply_t> reply(xcb_get_property_reply(FConnection, cookie, &error));
        std::free(error);
        if (!reply || reply->format != 32 || reply->type != type)
            return {};
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.p));
        return {values, values + xcb_get_property_value_length(reply.p) / 4};
    }

    bool Exists(xcb_window_t window)
    {
        const xcb_get_window_attributes_cookie_t cookie = xcb_get_window_attributes(FConnection, window);
        xcb_generic_error_t* error = nullptr;
        TFreed<xcb_get_window_attributes_reply_t> reply(
            xcb_get_window_attributes_reply(FConnection, cookie, &error));
        std::free(error);
        return bool(reply);
    }

    // The window manager's list of client windows; with no window manager,
    // the root's mapped children.
    std::vector<TWindowHandle> TopLevelWindows(xcb_window_t root)
    {
        std::vector<std::uint32_t> clients = Cardinals(root, Atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
        if (!clients.empty())
            return clients;
        std::vector<TWindowHandle> mapped;
        TFreed<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(FConnection, xcb_query_tree(FConnection, root), nullptr));
        if (!tree)
            return mapped;
        const xcb_window_t* children = xcb_query_tree_children(tree.p);
        const int count = xcb_query_tree_children_length(tree.p);
        for (int i = 0; i < count; ++i) {
            TFreed<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
                FConnection, xcb_get_window_attributes(FConnection, children[i]), nullptr));
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
                mapped.push_back(children[i]);
        }
        return mapped;
    }

    // Asks the window manager to activate window (focus and raise; a
    // minimised window comes back too).
    void Activate(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = Atom("_NET_ACTIVE_WINDOW");
        message.data.data32[0] = SourceUser;
        message.data.data32[1] = XCB_CURRENT_TIME;
        for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(FConnection));
             it.rem; xcb_screen_next(&it))
            Check(xcb_send_event_checked(FConnection, 0, it.data->root,
                                         XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT
                                             | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                                         reinterpret_cast<const char*>(&message)));
    }

    // Waits for a request's outcome, so that a failure (the window went away
    // meanwhile) is dropped here instead of reaching Qt's error log.
    void Check(xcb_void_cookie_t cookie) { std::free(xcb_request_check(FConnection, cookie)); }

    xcb_connection_t* FConnection = nullptr;
};

} // namespace

std::unique_ptr<IToolLauncher> MakeDesktopToolLauncher()
{
    return std::make_unique<TDesktopToolLauncher>();
}
