// The window on GTK 3 with WebKitGTK 4.1. Assets are served through the
// custom scheme "zelo" under the single origin zelo://localhost; the scheme
// is registered as secure and CORS-enabled, which gives pages a real origin
// (IndexedDB, local storage, module workers, history routing).
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "assets/asset_lookup.h"
#include "window/window.h"

namespace zelo::host {
namespace {

constexpr char kScheme[] = "zelo";
constexpr char kOrigin[] = "zelo://localhost/";

struct Shell {
  AssetTable table;
  const WindowOptions* options = nullptr;
  GtkWidget* window = nullptr;
  WebKitWebView* webView = nullptr;
  std::string loadError;
  bool loadHandled = false;
  int status = 0;
};

int fail(const std::string& message) {
  std::fprintf(stderr, "zelo: %s\n", message.c_str());
  return kWindowFailed;
}

// Ends the event loop with `status` by closing the window, as a user would.
void closeWindow(Shell* shell, int status) {
  if (shell->status == 0) shell->status = status;
  if (shell->window) gtk_widget_destroy(shell->window);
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

gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  shell->loadError = std::string(uri) + ": " + error->message;
  return FALSE;  // let the web view show its error page
}

void onLoadChanged(WebKitWebView* webView, WebKitLoadEvent event, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  if (event != WEBKIT_LOAD_FINISHED || shell->loadHandled) return;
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

}  // namespace

int runWindow(const AppConfig& config, AssetTable table, const WindowOptions& options) {
  std::string identifier(config.identifier);
  g_set_prgname(identifier.c_str());
  if (!gtk_init_check(nullptr, nullptr))
    return fail("cannot create the window: no display could be opened "
                "(set DISPLAY or WAYLAND_DISPLAY, or use --serve)");

  auto dataDir = dataDirectory(config, g_get_user_data_dir());
  auto cacheDir = dataDirectory(config, g_get_user_cache_dir());
  for (const char* dir : {dataDir.get(), cacheDir.get()})
    if (g_mkdir_with_parents(dir, 0700) != 0)
      return fail(std::string("cannot create the data directory ") + dir + ": " +
                  g_strerror(errno));

  Shell shell;
  shell.table = table;
  shell.options = &options;

  WebKitWebsiteDataManager* dataManager = webkit_website_data_manager_new(
      "base-data-directory", dataDir.get(), "base-cache-directory", cacheDir.get(), nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(dataManager);
  g_object_unref(dataManager);
  webkit_web_context_register_uri_scheme(context, kScheme, serveAsset, &shell, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kScheme);

  GtkWidget* webView = webkit_web_view_new_with_context(context);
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
  std::string title(config.windowTitle), label(config.windowLabel);
  gtk_window_set_title(GTK_WINDOW(shell.window), title.c_str());
  gtk_window_set_role(GTK_WINDOW(shell.window), label.c_str());
  gtk_widget_set_name(shell.window, label.c_str());
  gtk_window_set_default_size(GTK_WINDOW(shell.window),
                              static_cast<int>(std::lround(config.windowWidth)),
                              static_cast<int>(std::lround(config.windowHeight)));
  gtk_container_add(GTK_CONTAINER(shell.window), webView);
  g_signal_connect(shell.window, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                     static_cast<Shell*>(data)->window = nullptr;
                     gtk_main_quit();
                   }),
                   &shell);
  g_signal_connect(webView, "web-process-terminated", G_CALLBACK(onWebProcessTerminated), &shell);
  if (options.exitAfterLoad) {
    g_signal_connect(webView, "load-failed", G_CALLBACK(onLoadFailed), &shell);
    g_signal_connect(webView, "load-changed", G_CALLBACK(onLoadChanged), &shell);
  }

  // The origin's root: the lookup answers it with the start page, and the
  // interface's router sees the path "/" (home) rather than "/index.html".
  webkit_web_view_load_uri(shell.webView, kOrigin);
  gtk_widget_show_all(shell.window);
  gtk_main();

  g_object_unref(context);
  return shell.status;
}

}  // namespace zelo::host
