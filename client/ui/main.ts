import { createApp, h } from "vue";

// Placeholder shell: the pages are mounted here once they exist.
createApp({ render: () => h("div") }).mount("#app");
