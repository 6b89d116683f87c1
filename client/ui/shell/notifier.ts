import { ElMessage, ElMessageBox, ElNotification } from "element-plus";
import type { Notifier } from "../../data/notifier";

/** The data layer's messages, shown with the component kit. */
export const elementNotifier: Notifier = {
  error: (message) => void ElMessage({ type: "error", message, showClose: true }),
  warning: (message) => void ElMessage({ type: "warning", message, showClose: true }),
  success: (message) => void ElMessage({ type: "success", message }),
  notify: (title, message, duration) => void ElNotification({ title, message, duration }),
  confirm: async (message, o) => {
    try {
      await ElMessageBox.confirm(message, o.title, { confirmButtonText: o.confirmText, cancelButtonText: o.cancelText, type: o.kind });
      return true;
    } catch {
      return false;
    }
  },
};
