// The window on GTK 3 with WebKitGTK 4.1. Assets are served through the
// custom scheme "zelo" under the single origin zelo://localhost; the scheme
// is registered as secure and CORS-enabled, which gives pages a real origin
// (IndexedDB, local storage, module workers, history routing). The window
// opens on a loopback page first so that its web process is cross-origin
// isolated (window/isolation_server.h).
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/data_files.h"
#include "app/single_instance.h"
#include "assets/asset_lookup.h"
#include "window/isolation_server.h"
#include "window/navigation_scope.h"
#include "window/window.h"
#include "window/window_geometry.h"
#include "window/window_icon.h"

namespace zelo::host {
namespace {

constexpr char kScheme[] = "zelo";

struct Shell {
  AssetTable table;
  const WindowOptions* options = nullptr;
  SingleInstance* instance = nullptr;
  GtkWidget* window = nullptr;
  WebKitWebView* webView = nullptr;
  std::string loadError;
  bool loadHandled = false;
  std::optional<IsolationServer> isolation;  // until the origin has loaded
  int status = 0;
  WindowGeometry geometry;  // as last seen, saved when the window closes
};

int fail(const std::string& message) {
  std::fprintf(stderr, "zelo: %s\n", message.c_str());
  return kWindowFailed;
}

// A start that cannot go on, told in a dialog too: started from a desktop
// menu, nobody reads the standard error.
void showStartError(const std::string& title, const std::string& message) {
  GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                             GTK_BUTTONS_CLOSE, "%s", message.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), title.c_str());
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
}

// Records the window's size and position unless it is maximized, so that
// leaving the maximized state restores the size it had before.
void rememberGeometry(Shell* shell) {
  if (!shell->window || shell->geometry.maximized) return;
  GtkWindow* window = GTK_WINDOW(shell->window);
  if (gtk_window_is_maximized(window)) return;  // the state event may come after the size
  Rect position;
  gtk_window_get_size(window, &shell->geometry.size.width, &shell->geometry.size.height);
  gtk_window_get_position(window, &position.x, &position.y);
  shell->geometry.position = position;
}

// Ends the event loop with `status` by closing the window, as a user would.
void closeWindow(Shell* shell, int status) {
  if (shell->status == 0) shell->status = status;
  rememberGeometry(shell);
  if (shell->window) gtk_widget_destroy(shell->window);
}

gboolean onConfigure(GtkWidget*, GdkEvent*, gpointer data) {
  rememberGeometry(static_cast<Shell*>(data));
  return FALSE;
}

gboolean onWindowState(GtkWidget*, GdkEventWindowState* event, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  shell->geometry.maximized = (event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
  return FALSE;
}

gboolean onDelete(GtkWidget*, GdkEvent*, gpointer data) {
  rememberGeometry(static_cast<Shell*>(data));
  return FALSE;
}

// SIGTERM and SIGINT (a session ending, Ctrl+C in a terminal) close the
// window like its close button, so the geometry is saved.
gboolean onTerminate(gpointer data) {
  closeWindow(static_cast<Shell*>(data), 0);
  return G_SOURCE_CONTINUE;
}

// Another start on the same data asked for this window.
gboolean onInstanceRequest(gint, GIOCondition, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  shell->instance->answerRequest([shell] {
    if (!shell->window) return;
    gtk_window_present(GTK_WINDOW(shell->window));
    std::printf("zelo: another start asked for the window; it was brought to the front\n");
    std::fflush(stdout);
  });
  return G_SOURCE_CONTINUE;
}

// The program's icon: the installed theme's when there is one, otherwise
// the copy built into the program.
void setIcon(GtkWindow* window, const AppConfig& config) {
  std::string name(config.programName);
  if (gtk_icon_theme_has_icon(gtk_icon_theme_get_default(), name.c_str())) {
    gtk_window_set_icon_name(window, name.c_str());
    return;
  }
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("svg", nullptr);
  if (!loader) return;  // no SVG support: the window manager's default icon
  gdk_pixbuf_loader_set_size(loader, 128, 128);
  if (gdk_pixbuf_loader_write(loader, kWindowIconSvg, kWindowIconSvgSize, nullptr) &&
      gdk_pixbuf_loader_close(loader, nullptr)) {
    if (GdkPixbuf* icon = gdk_pixbuf_loader_get_pixbuf(loader)) gtk_window_set_icon(window, icon);
  } else {
    gdk_pixbuf_loader_close(loader, nullptr);
  }
  g_object_unref(loader);
}

// Size and place the window from the saved geometry, fitted to the monitor
// it would open on.
void placeWindow(Shell* shell, const AppConfig& config, const std::optional<WindowGeometry>& saved) {
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = nullptr;
  if (saved && saved->position)
    monitor = gdk_display_get_monitor_at_point(display, saved->position->x, saved->position->y);
  if (!monitor) monitor = gdk_display_get_primary_monitor(display);
  if (!monitor) monitor = gdk_display_get_monitor(display, 0);
  GdkRectangle area{0, 0, 1280, 800};
  if (monitor) gdk_monitor_get_workarea(monitor, &area);
  Rect screen{area.x, area.y, area.width, area.height};
  Size preferred{static_cast<int>(std::lround(config.windowWidth)),
                 static_cast<int>(std::lround(config.windowHeight))};
  Size minimum = minimumOn(screen, {config.minimumWidth, config.minimumHeight});
  WindowGeometry geometry = fitToScreen(saved, screen, preferred, minimum);

  GtkWindow* window = GTK_WINDOW(shell->window);
  GdkGeometry hints{};
  hints.min_width = minimum.width;
  hints.min_height = minimum.height;
  gtk_window_set_geometry_hints(window, nullptr, &hints, GDK_HINT_MIN_SIZE);
  gtk_window_set_default_size(window, geometry.size.width, geometry.size.height);
  if (geometry.position)
    gtk_window_move(window, geometry.position->x, geometry.position->y);
  else
    gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  if (geometry.maximized) gtk_window_maximize(window);
  shell->geometry = geometry;
}

void serveAsset(WebKitURISchemeRequest* request, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  AssetResult result = loadAsset(shell->table, webkit_uri_scheme_request_get_uri(request));
  if (!result.asset) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, result.error.c_str());
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  // The stream reads straight from the decompressed buffer, which it then frees.
  auto* body = new std::vector<std::uint8_t>(std::move(result.asset->bytes));
  GBytes* bytes = g_bytes_new_with_free_func(
      body->data(), body->size(),
      [](gpointer p) { delete static_cast<std::vector<std::uint8_t>*>(p); }, body);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  const char* type = result.asset->contentType.c_str();
  webkit_uri_scheme_response_set_status(response, 200, "OK");
  webkit_uri_scheme_response_set_content_type(response, type);
  // WebAssembly's streaming compile reads the type from the HTTP headers.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", type);
  // Cross-origin isolated, as in --serve: the compute workers share memory.
  soup_message_headers_append(headers, "Cross-Origin-Opener-Policy", "same-origin");
  soup_message_headers_append(headers, "Cross-Origin-Embedder-Policy", "require-corp");
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

void onProbeDone(GObject* source, GAsyncResult* asyncResult, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_call_async_javascript_function_finish(
      WEBKIT_WEB_VIEW(source), asyncResult, &error);
  if (!value) {
    std::fprintf(stderr, "zelo: probe failed: %s\n", error ? error->message : "unknown error");
    if (error) g_error_free(error);
    closeWindow(shell, kProbeFailed);
    return;
  }
  char* json = jsc_value_is_undefined(value) ? nullptr : jsc_value_to_json(value, 0);
  std::printf("probe: %s\n", json ? json : "undefined");
  std::fflush(stdout);
  g_free(json);
  g_object_unref(value);
  closeWindow(shell, 0);
}

bool atOrigin(const char* uri) { return uri && g_str_has_prefix(uri, kWindowOrigin); }

// Without the first page the window still works, in a process that is not
// isolated: the compute workers then search their shares alone.
void openWithoutIsolation(Shell* shell, const std::string& why) {
  std::fprintf(stderr, "zelo: the window is not cross-origin isolated: %s\n", why.c_str());
  shell->isolation.reset();
  webkit_web_view_load_uri(shell->webView, kWindowOrigin);
}

// Another site's page would share the isolated process (navigation_scope.h).
gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                        WebKitPolicyDecisionType type, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (!uri || staysInWindow(uri, shell->isolation ? shell->isolation->url() : "")) return FALSE;
  std::fprintf(stderr, "zelo: the window stays on its own pages; not opened: %s\n",
               printablePath(uri).c_str());
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  if (!atOrigin(uri)) {
    // The first page's own hand-over cancels its load; anything else failed.
    if (shell->isolation && !g_error_matches(error, WEBKIT_NETWORK_ERROR,
                                             WEBKIT_NETWORK_ERROR_CANCELLED))
      openWithoutIsolation(shell, std::string(uri) + ": " + error->message);
    return TRUE;
  }
  shell->loadError = std::string(uri) + ": " + error->message;
  return FALSE;  // let the web view show its error page
}

void onLoadChanged(WebKitWebView* webView, WebKitLoadEvent event, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  if (event != WEBKIT_LOAD_FINISHED) return;
  if (!atOrigin(webkit_web_view_get_uri(webView))) return;  // the first page, handing over
  shell->isolation.reset();
  if (!shell->options->exitAfterLoad || shell->loadHandled) return;
  shell->loadHandled = true;
  if (!shell->loadError.empty()) {
    std::fprintf(stderr, "zelo: the start page did not load: %s\n", shell->loadError.c_str());
    closeWindow(shell, kStartPageFailed);
  } else if (shell->options->probeScript) {
    webkit_web_view_call_async_javascript_function(
        webView, shell->options->probeScript->c_str(), -1, nullptr, nullptr, nullptr, nullptr,
        onProbeDone, shell);
  } else {
    closeWindow(shell, 0);
  }
}

void onWebProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason reason,
                            gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  std::fprintf(stderr, "zelo: the page's web process ended (%s)\n",
               reason == WEBKIT_WEB_PROCESS_CRASHED ? "crashed" : "out of memory");
  if (shell->options->exitAfterLoad) closeWindow(shell, kPageCrashed);
}

// The web view's persistent storage, so the collection survives a restart.
std::unique_ptr<char, decltype(&g_free)> dataDirectory(const AppConfig& config,
                                                       const char* base) {
  std::string folder(config.dataFolder);
  return {g_build_filename(base, folder.c_str(), nullptr), g_free};
}

// The settings that keep the page in the process its first page made
// cross-origin isolated: the hand-over to zelo://localhost is cross-site, and
// swapping processes there would start the interface in one that is not.
// False when this WebKit has no such feature.
bool keepProcessAcrossSites(WebKitSettings* settings) {
  WebKitFeatureList* features = webkit_settings_get_all_features();
  bool found = false;
  for (gsize i = 0; i < webkit_feature_list_get_length(features) && !found; ++i) {
    WebKitFeature* feature = webkit_feature_list_get(features, i);
    if (g_strcmp0(webkit_feature_get_identifier(feature), "ProcessSwapOnCrossSiteNavigation") != 0)
      continue;
    webkit_settings_set_feature_enabled(settings, feature, FALSE);
    found = true;
  }
  webkit_feature_list_unref(features);
  return found;
}

}  // namespace

int runWindow(const AppConfig& config, AssetTable table, const WindowOptions& options) {
  // WebKitGTK never turns SharedArrayBuffer on, not even in an isolated
  // process; JavaScriptCore reads this option from the environment of each
  // web process it starts. Set before any thread or process is started.
  g_setenv("JSC_useSharedArrayBuffer", "1", FALSE);
  // The program's name is the window's class and application id, which
  // desktops match with the desktop entry (zelo.desktop) for its icon and name.
  std::string program(config.programName), title(config.windowTitle);
  g_set_prgname(program.c_str());
  g_set_application_name(title.c_str());
  if (!gtk_init_check(nullptr, nullptr))
    return fail("cannot create the window: no display could be opened "
                "(set DISPLAY or WAYLAND_DISPLAY, or use --serve)");

  auto dataDir = dataDirectory(config, g_get_user_data_dir());
  auto cacheDir = dataDirectory(config, g_get_user_cache_dir());
  for (const char* dir : {dataDir.get(), cacheDir.get()})
    if (g_mkdir_with_parents(dir, 0700) != 0)
      return fail(std::string("cannot create the data directory ") + dir + ": " +
                  g_strerror(errno));

  // Checked before anything is opened there: otherwise the page would find
  // its storage unreadable and could not say why.
  std::string unwritable;
  if (!canWriteIn(dataDir.get(), unwritable)) {
    if (!options.exitAfterLoad) showStartError(title, unwritable);
    return fail(unwritable);
  }

  SingleInstance instance = SingleInstance::claim(dataDir.get());
  if (instance.role() == SingleInstance::Role::Secondary) {
    std::printf("zelo: already running on %s; its window was brought to the front\n",
                dataDir.get());
    return 0;
  }
  if (instance.role() == SingleInstance::Role::Failed) return fail(instance.error());
  if (instance.listenFd() < 0)  // still the only window; later starts are told it runs
    std::fprintf(stderr, "zelo: %s\n", instance.error().c_str());

  Shell shell;
  shell.table = table;
  shell.options = &options;
  shell.instance = &instance;
  std::string geometryPath = std::string(dataDir.get()) + "/window.conf";

  WebKitWebsiteDataManager* dataManager = webkit_website_data_manager_new(
      "base-data-directory", dataDir.get(), "base-cache-directory", cacheDir.get(), nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(dataManager);
  g_object_unref(dataManager);
  webkit_web_context_register_uri_scheme(context, kScheme, serveAsset, &shell, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kScheme);

  WebKitSettings* settings = webkit_settings_new();
  bool canIsolate = keepProcessAcrossSites(settings);
  GtkWidget* webView = GTK_WIDGET(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings, nullptr));
  g_object_unref(settings);
  if (!webView) {
    g_object_unref(context);
    return fail("cannot create the web view");
  }
  shell.webView = WEBKIT_WEB_VIEW(webView);
  shell.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  if (!shell.window) {
    g_object_unref(g_object_ref_sink(webView));
    g_object_unref(context);
    return fail("cannot create the window");
  }
  std::string label(config.windowLabel);
  gtk_window_set_title(GTK_WINDOW(shell.window), title.c_str());
  gtk_window_set_role(GTK_WINDOW(shell.window), label.c_str());
  gtk_widget_set_name(shell.window, label.c_str());
  setIcon(GTK_WINDOW(shell.window), config);
  placeWindow(&shell, config, loadGeometry(geometryPath));
  gtk_container_add(GTK_CONTAINER(shell.window), webView);
  g_signal_connect(shell.window, "configure-event", G_CALLBACK(onConfigure), &shell);
  g_signal_connect(shell.window, "window-state-event", G_CALLBACK(onWindowState), &shell);
  g_signal_connect(shell.window, "delete-event", G_CALLBACK(onDelete), &shell);
  g_signal_connect(shell.window, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                     static_cast<Shell*>(data)->window = nullptr;
                     gtk_main_quit();
                   }),
                   &shell);
  g_signal_connect(webView, "web-process-terminated", G_CALLBACK(onWebProcessTerminated), &shell);
  g_signal_connect(webView, "decide-policy", G_CALLBACK(onDecidePolicy), &shell);
  g_signal_connect(webView, "load-failed", G_CALLBACK(onLoadFailed), &shell);
  g_signal_connect(webView, "load-changed", G_CALLBACK(onLoadChanged), &shell);

  // The origin's root, through the first page when it can be served: the
  // lookup answers the root with the start page, and the interface's router
  // sees the path "/" (home) rather than "/index.html".
  std::string isolationError = "this WebKit cannot keep a process across sites";
  if (canIsolate) shell.isolation = IsolationServer::start(isolationError);
  if (shell.isolation)
    webkit_web_view_load_uri(shell.webView, shell.isolation->url().c_str());
  else
    openWithoutIsolation(&shell, isolationError);
  gtk_widget_show_all(shell.window);
  guint sources[] = {
      g_unix_signal_add(SIGTERM, onTerminate, &shell),
      g_unix_signal_add(SIGINT, onTerminate, &shell),
      instance.listenFd() >= 0
          ? g_unix_fd_add(instance.listenFd(), G_IO_IN, onInstanceRequest, &shell)
          : 0,
  };
  gtk_main();
  for (guint source : sources)
    if (source != 0) g_source_remove(source);
  shell.isolation.reset();

  std::string error;
  if (!saveGeometry(geometryPath, shell.geometry, error))
    std::fprintf(stderr, "zelo: %s\n", error.c_str());
  g_object_unref(context);
  return shell.status;
}

}  // namespace zelo::host
